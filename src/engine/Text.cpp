#include "engine/Text.h"

#include "base/Utf8.h"
#include "engine/Painting.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace engine {
namespace {

/// Text is laid out this many times too large, since the toolkit knows only whole font sizes.
constexpr double magnification = 4;

// In multiples of the font size. Lines are equally high whichever face their letters fall back to.
constexpr double lineHeight = 1.2;
constexpr double baseline = 0.94;
constexpr double overhang = 0.3;  // Stacked Vietnamese accents and italics reach out of their line.

constexpr double endlessLine = 1e6;
constexpr double shrinkStep = 0.5;

double fractionOf(Align align)
{
    return align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1;
}

/// A control character that a peer may send, other than a line break or a tab, which the fonts would draw as a box.
bool isHidden(QChar character)
{
    return character.category() == QChar::Other_Control && character != '\n' && character != '\t';
}

/// The text as it is laid out: without hidden characters, its line breaks the layout's own.
QString drawable(std::string_view text)
{
    return toQt(text).removeIf(isHidden).replace('\n', QChar::LineSeparator);
}

/// Between words where there are blanks, else between characters.
void wrap(QTextLayout& lines, std::string_view text, Font font)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    lines.setTextOption(option);
    lines.setFont(toQt(font, magnification));
    lines.setText(drawable(text));
}

/// Returns the width of the widest line.
double breakLines(QTextLayout& lines, double width)
{
    double widest = 0;
    lines.beginLayout();
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
        line.setLineWidth(width);
        widest = std::max(widest, line.naturalTextWidth());
    }
    lines.endLayout();
    return widest;
}

}  // namespace

double textWidth(std::string_view text, Font font)
{
    return QFontMetricsF(toQt(font, magnification)).horizontalAdvance(drawable(text)) / magnification;
}

FirstLine firstLine(std::string_view text, Font font, double width)
{
    QTextLayout lines;
    wrap(lines, text, font);
    lines.beginLayout();
    QTextLine first = lines.createLine();
    if (first.isValid())
        first.setLineWidth(width * magnification);
    lines.endLayout();
    if (!first.isValid())
        return {text, {}};
    // The line ends after as many of the text's characters as it holds of those laid out.
    const QString whole = toQt(text);
    qsizetype end = 0;
    for (qsizetype held = 0; end < whole.size() && held < first.textLength(); ++end)
        held += isHidden(whole[end]) ? 0 : 1;
    const auto size = base::utf8::prefixWithin(text, whole.left(end).toUtf8().size()).size();
    const auto line = text.substr(0, size);
    return {line.ends_with('\n') ? line.substr(0, size - 1) : line, text.substr(size)};
}

struct Text::Layout {
    QTextLayout lines;
    Size natural;
    int shownLines = 0;
    QImage raster;
    double rasterScale = 0;
};

Text::Text(Options options)
    : Box({}, options.at, options.anchor), text_(std::move(options.text)), font_(options.font), color_(options.color),
      box_(options.box), align_(options.align)
{
    layOut();
}

Text::~Text() = default;

void Text::setText(std::string text)
{
    if (text == text_)
        return;
    text_ = std::move(text);
    layOut();
}

void Text::setColor(Color color)
{
    if (color != color_)
        layout_->rasterScale = 0;
    change(color_, color);
}

void Text::setFont(Font font)
{
    if (font == font_)
        return;
    invalidate();
    font_ = font;
    layOut();
}

Size Text::naturalSize() const
{
    return layout_->natural;
}

void Text::shrinkToFit(Size room, double smallest)
{
    const auto exceeds = [](double need, double limit) { return limit > 0 && need > limit; };
    while (font_.size - shrinkStep >= smallest &&
           (exceeds(naturalSize().width, room.width) || exceeds(naturalSize().height, room.height)))
        setFont({font_.size - shrinkStep, font_.bold, font_.italic});
}

void Text::layOut()
{
    invalidate();
    layout_ = std::make_unique<Layout>();
    auto& [lines, natural, shownLines, raster, rasterScale] = *layout_;

    wrap(lines, text_, font_);
    lines.setCacheEnabled(true);

    // An empty text leaves the fonts unloaded, so that they load while the first picture is being decoded.
    if (!text_.empty())
        natural.width = breakLines(lines, box_.width > 0 ? box_.width * magnification : endlessLine) / magnification;

    const double pitch = font_.size * lineHeight;
    natural.height = pitch * std::max(1, lines.lineCount());
    setSize({box_.width > 0 ? box_.width : natural.width, box_.height > 0 ? box_.height : natural.height});
    shownLines = std::min(lines.lineCount(), std::max(1, static_cast<int>(size().height / pitch + overhang)));

    for (int index = 0; index < shownLines; ++index) {
        QTextLine line = lines.lineAt(index);
        line.setPosition({(size().width * magnification - line.naturalTextWidth()) * fractionOf(align_),
                          (pitch * index + font_.size * baseline) * magnification - line.ascent()});
    }
}

Rect Text::paintedBounds() const
{
    Rect inked = bounds();
    inked.height = layout_->shownLines * font_.size * lineHeight;
    return inked.grown(font_.size * overhang);
}

void Text::paint(QPainter& painter) const
{
    const auto drawLines = [this](QPainter& into) {
        into.translate(bounds().x, bounds().y);
        into.scale(1 / magnification, 1 / magnification);
        into.setPen(toQt(color_));
        for (int index = 0; index < layout_->shownLines; ++index)
            layout_->lines.lineAt(index).draw(&into, {});
    };

    const Rect area = paintedBounds();
    const double scale = rasterScale(painter);
    if (layout_->rasterScale != scale) {
        layout_->rasterScale = scale;
        layout_->raster = blankImage(area.size(), scale);
        if (!layout_->raster.isNull()) {
            QPainter into(&layout_->raster);
            into.scale(scale, scale);
            into.translate(-area.x, -area.y);
            drawLines(into);
        }
    }
    if (layout_->raster.isNull())
        drawLines(painter);  // Too large to keep as a picture.
    else
        blit(painter, layout_->raster, area);
}

}  // namespace engine
