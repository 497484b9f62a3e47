#pragma once

#include "views/Label.h"

namespace views {

/// Texts and icons that follow one another from left to right. Its origin is the middle of its left edge.
class InlineRow : public Group {
public:
    explicit InlineRow(Point at) : Group(at) {}

    /// A text longer than `maxWidth` is cut; 0 sets no limit.
    InlineRow& text(std::string text, Color color, double fontSize = FONT_SIZE, double maxWidth = 0);

    /// `name` is for `getImagePath`. `inset` is the empty margin of the picture, which its neighbours may overlap.
    InlineRow& icon(std::string_view name, double side, double inset = 0);

    InlineRow& gap(double width);

    /// Where the next item would begin, in the parent's coordinates.
    [[nodiscard]] double right() const { return x() + length_; }

    /// Moves the row so that it ends where it began.
    InlineRow& alignRight();

private:
    double length_ = 0;
};

}  // namespace views
