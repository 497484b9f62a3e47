#pragma once

#include "engine/Color.h"
#include "engine/DisplayObject.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class Align { Left, Center, Right };

/// Every text is set in the interface face, which covers Vietnamese and falls back for Chinese.
struct Font {
    double size = 13;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const Font&, const Font&) = default;
};

/// The width of `text` on one line.
[[nodiscard]] double textWidth(std::string_view text, Font font);

/// A text cut after the first of its lines, as it wraps at a width: for one that begins beside something and goes on
/// below it. The line keeps the blanks that end it, and the rest begins with the next word or character.
struct FirstLine {
    std::string_view line;  ///< Without the line break that may end it.
    std::string_view rest;
};

[[nodiscard]] FirstLine firstLine(std::string_view text, Font font, double width);

/// UTF-8 text. Its size follows from the text, apart from the measures of `box` that are given.
class Text : public Box {
public:
    struct Options {
        std::string text;
        Point at;
        Font font;
        Color color = palette::white;
        Anchor anchor = anchor::Center;
        Size box;                   ///< Lines wrap at a width; those below a height are cut off. 0 sets no limit.
        Align align = Align::Left;  ///< Of the lines within the box.
    };

    explicit Text(Options options);
    ~Text() override;

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text);

    [[nodiscard]] Color color() const { return color_; }
    void setColor(Color color);

    [[nodiscard]] Align align() const { return align_; }

    [[nodiscard]] Font font() const { return font_; }
    void setFont(Font font);

    /// What the lines need, whatever the box allows them.
    [[nodiscard]] Size naturalSize() const;

    /// Makes the type smaller, down to `smallest`, until the lines need no more than `room`.
    void shrinkToFit(Size room, double smallest = 8);

private:
    struct Layout;

    void layOut();
    void paint(QPainter& painter) const override;
    [[nodiscard]] Rect paintedBounds() const override;

    std::string text_;
    Font font_;
    Color color_;
    Size box_;
    Align align_;
    std::unique_ptr<Layout> layout_;
};

}  // namespace engine
