#pragma once

#include "views/Kit.h"

namespace views {

/// One line of text, centred vertically on its position. For lines that wrap, use `Text` with a box.
class Label : public Group {
public:
    struct Options {
        std::string text;
        Point at;
        double width = 0;  ///< Rounded up to a multiple of 4. A longer text is cut and ends in "...". 0 sets no limit.
        double textFontSize = FONT_SIZE;
        Color textColor = COLOR::WHITE;
        Align textAlign = Align::Center;  ///< Which edge of the text stands at the position.
        bool bold = false;
        double shrinkTo = 0;  ///< For captions that must be read whole: a text wider than this is set smaller.
        /// For names that must be told apart: a text no wider than the width is shown whole, even though "..." would
        /// not fit beside it, and only a longer one is cut.
        bool keepsWhatFits = false;
    };

    explicit Label(Options options);

    /// The full text, even if it is shown cut.
    [[nodiscard]] const std::string& getText() const { return text_; }
    [[nodiscard]] const std::string& shownText() const { return shown_.text(); }
    void setText(std::string text);

    void setColor(Color color) { shown_.setColor(color); }
    void setAlign(Align align);

    /// The edges of the shown text, in the parent's coordinates.
    [[nodiscard]] double left() const { return x() + bounds().x; }
    [[nodiscard]] double right() const { return x() + bounds().right(); }

private:
    std::string text_;
    Font font_;
    double width_;
    double shrinkTo_;
    bool keepsWhatFits_;
    Text& shown_;
};

}  // namespace views
