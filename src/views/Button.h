#pragma once

#include "engine/Button.h"
#include "views/Kit.h"

namespace views {

using engine::StateColors;

/// The paths of a button's pictures. Without `over`, the picture darkens while pressed; without `disabled`, a disabled
/// button is half transparent.
struct ButtonImages {
    std::string normal;
    std::string over;
    std::string disabled;
};

/// "btn_close" gives "btn_close.png" and "btn_close_hl.png". A language suffix goes after the "_hl".
[[nodiscard]] ButtonImages withHighlight(std::string_view name, std::string_view suffix = {});

/// For a picture that has no pressed form: "btn_question" gives "btn_question.png".
[[nodiscard]] ButtonImages withoutHighlight(std::string_view name);

/// As `withHighlight`, with a disabled picture too: "btn_start" adds "btn_start_dis.png".
[[nodiscard]] ButtonImages withDisabled(std::string_view name);

inline constexpr StateColors lightLabel{palette::white, palette::white.withAlpha(0.5)};
inline constexpr StateColors darkLabel{palette::lacquer, palette::lacquer.withAlpha(0.6)};

/// A button centred on its position: `add<Button>({.at = {15, 15}, .images = withHighlight("btn_close")})`.
class Button : public engine::Button {
public:
    /// A rounded rectangle that is drawn in place of pictures.
    struct Shape {
        StateColors fill;
        StateColors stroke;
        double strokeWidth = 0;
        double cornerRadius = 0;
    };

    struct Options {
        Point at;
        Size size{STANDARD_SIZE, STANDARD_SIZE};
        ButtonImages images;
        double fixedBorder = 0;  ///< See `Image::setFixedBorder`.
        Shape shape;
        std::string text;
        double fontSize = FONT_SIZE;
        std::optional<StateColors> textColor;  ///< By default `lightLabel`, but `darkLabel` on "btn_orange".
        Align labelAlign = Align::Center;
        std::function<void()> onRelease;
    };

    explicit Button(Options options);

    /// A disabled button ignores touches and shows its disabled picture, or is half transparent without one.
    void setDisabled(bool disabled);

    void setImages(ButtonImages images);

private:
    ButtonImages images_;
    bool disabled_ = false;
};

/// A button of a row of tabs: its label does not fade while pressed. Which tab is chosen is up to the row.
class ToggleButton : public Button {
public:
    explicit ToggleButton(Options options);
};

/// A button with a picture beside it on either side, or on both.
class ButtonWithImage : public Group {
public:
    struct Options {
        Button::Options button;
        std::string leftImage;
        std::string rightImage;
        Size imageSize{STANDARD_SIZE, STANDARD_SIZE};
    };

    explicit ButtonWithImage(const Options& options);

    Button& button;
};

}  // namespace views
