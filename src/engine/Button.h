#pragma once

#include "engine/Group.h"
#include "engine/Text.h"

#include <string>

namespace engine {

/// A colour for each state of a control.
struct StateColors {
    Color normal;
    Color over;
};

/// A push button centred on its position: a picture or a drawn rounded rectangle, with a label. A label too wide for
/// the button is set smaller.
class Button : public Group {
public:
    struct Options {
        Point at;
        Size size{30, 30};
        std::string image;       ///< Without one the button is drawn from `fill` and `stroke`.
        std::string overImage;   ///< While pressed; without one the picture darkens.
        double fixedBorder = 0;  ///< See `Image::setFixedBorder`.
        StateColors fill;
        StateColors stroke;
        double strokeWidth = 0;
        double cornerRadius = 0;
        std::string label;
        Font font;
        StateColors labelColor{palette::white, palette::white.withAlpha(0.5)};
        Align labelAlign = Align::Center;
        std::function<void()> onRelease;  ///< Shorthand for a listener of `released` that lives as long as the button.
    };

    explicit Button(Options options);

    base::Signal<> pressed;
    base::Signal<> released;      ///< The finger left the screen over the button.
    base::Signal<Touch> touched;  ///< Every phase.

    [[nodiscard]] const std::string& label() const { return label_->text(); }
    void setLabel(std::string label);
    void setLabelColor(StateColors color);
    void setImages(std::string image, std::string overImage = {});

    /// A button that is not enabled still keeps touches from what lies behind it.
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

private:
    bool follow(const Touch& touch);
    void showState(bool over);

    Options options_;
    Rectangle* face_ = nullptr;
    Image* image_ = nullptr;
    Text* label_ = nullptr;
    bool enabled_ = true;
    bool held_ = false;
};

}  // namespace engine
