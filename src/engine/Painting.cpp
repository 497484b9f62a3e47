/*
 * Converts the engine's values to those of Qt, and does the pixel work of painting: choosing a
 * raster scale, making and copying images, filling large areas, and rendering a display object
 * into an image. rasterScale and pixelSize size an image to match the pixels it will cover. blit
 * recognises such an image and copies it pixel for pixel, and scales any other.
 */
#include "engine/Painting.h"

#include "engine/Runtime.h"
#include "engine/Stage.h"
#include "engine/Text.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double largestSide = 8192;
constexpr double toleratedSwelling = 1.25;
constexpr double largestZoom = 4;

}  // namespace

QColor toQt(Color color)
{
    const auto channel = [](float value) { return std::clamp(value, 0.F, 1.F); };
    return QColor::fromRgbF(channel(color.red), channel(color.green), channel(color.blue), channel(color.alpha));
}

QRectF toQt(const Rect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

QString toQt(std::string_view text)
{
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QTransform toQt(const Transform& transform)
{
    return {transform.a, transform.b, transform.c, transform.d, transform.dx, transform.dy};
}

QFont toQt(const Font& font, double magnification)
{
    QFont face(QStringList{"Liberation Sans", "WenQuanYi Micro Hei"});
    // Qt refuses a pixel size of zero, so a font that would round to nothing gets 1.
    face.setPixelSize(std::max(1, qRound(font.size * magnification)));
    // The Chinese face has no bold, and at full weight Qt would fake one that blots small characters.
    face.setWeight(font.bold ? QFont::DemiBold : QFont::Normal);
    face.setItalic(font.italic);
    // Without hinting a text measures the same at every density.
    face.setHintingPreference(QFont::PreferNoHinting);
    face.setStyleStrategy(QFont::NoSubpixelAntialias);
    return face;
}

double rasterScale(const QPainter& painter)
{
    const double density = runtime().stage().density();
    // The root of the determinant is the mean scale of both axes, and rotation does not change it.
    const double zoom = std::sqrt(std::abs(painter.combinedTransform().determinant())) / density;
    // At density 2, a zoom of 1.2 keeps 2, one of 1.5 gives 4, and one of 10 stops at 8. Taking
    // off 0.01 keeps a rounding error, such as a zoom of 2.001, from reaching the next step.
    return zoom < toleratedSwelling ? density : density * std::min(std::ceil(zoom - 0.01), largestZoom);
}

QSize pixelSize(Size size, double scale)
{
    // Rounded up so that the image covers the whole size, yet 100.004 pixels still make 100.
    const double width = std::ceil(size.width * scale - 0.01);
    const double height = std::ceil(size.height * scale - 0.01);
    // A side that is not a number fails both comparisons, so it never reaches the cast to int.
    const auto isSane = [](double side) { return side >= 1 && side <= largestSide; };
    if (!isSane(width) || !isSane(height))
        return {};
    return {static_cast<int>(width), static_cast<int>(height)};
}

QImage blankImage(Size size, double scale)
{
    // A size that pixelSize turns down gives a null image. Filling that does nothing, and
    // renderOnto returns early on it.
    QImage image(pixelSize(size, scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void blit(QPainter& painter, const QImage& image, const Rect& target, bool smooth)
{
    const QTransform toPixels = painter.combinedTransform();
    const bool scalesOnly = toPixels.type() <= QTransform::TxScale;
    // Less than a pixel of difference on each side counts as prepared, which allows for the
    // rounding up in pixelSize: a target 99.5 pixels wide matches an image of 100. A mirrored
    // painter has a negative scale and never matches.
    const bool prepared = scalesOnly && std::abs(target.width * toPixels.m11() - image.width()) < 1 &&
                          std::abs(target.height * toPixels.m22() - image.height()) < 1;
    // Smoothing needs both the caller's wish and the painter's hint.
    const bool smoothed = smooth && painter.testRenderHint(QPainter::SmoothPixmapTransform);
    const bool shrunk =
        target.width * toPixels.m11() < image.width() || target.height * toPixels.m22() < image.height();
    if (!prepared && scalesOnly && shrunk && !smoothed) {
        // Shrunk unsmoothed, the toolkit fills with a texture several times faster than it draws a scaled picture,
        // though not enlarged. Its edges fall on whole pixels, as a picture's do.
        QBrush texture(image);
        // Anchors the texture at the target's corner and fits one copy to it: an image 200 wide on
        // a target 50 wide is scaled by 0.25, so it does not repeat.
        texture.setTransform(QTransform::fromTranslate(target.x, target.y)
                                 .scale(target.width / image.width(), target.height / image.height()));
        const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(toQt(target), texture);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
        return;
    }
    if (!prepared) {
        const bool wasSmooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothed);
        // Enlarged from its nearest pixels, an opaque picture is drawn twice as fast taken as a premultiplied one,
        // which its pixels already are.
        if (!smoothed && image.format() == QImage::Format_RGB32)
            painter.drawImage(toQt(target), QImage(image.constBits(), image.width(), image.height(),
                                                   image.bytesPerLine(), QImage::Format_ARGB32_Premultiplied));
        else
            painter.drawImage(toQt(target), image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, wasSmooth);
        return;
    }
    const QTransform world = painter.worldTransform();
    const double pixel = 1 / painter.device()->devicePixelRatio();
    // Cancels the device's pixel ratio, so that one unit is one pixel. The corner is mapped
    // through toPixels, taken before this change, and rounded to a whole pixel, so the image lands
    // without resampling.
    painter.setWorldTransform(QTransform::fromScale(pixel, pixel));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);  // Even with nothing to smooth, it is far slower.
    painter.drawImage(toPixels.map(QPointF(target.x, target.y)).toPoint(), image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setWorldTransform(world);
}

void fillInBands(QPainter& painter, const QRectF& area)
{
    constexpr int rowsFilledInPlace = 95;
    const QTransform toPixels = painter.combinedTransform();
    const QRectF pixels = toPixels.mapRect(area);
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Bands need rows that run down the screen with y, so a rotated or flipped area is filled in
    // one piece, as is a low one.
    if (toPixels.type() > QTransform::TxScale || toPixels.m22() <= 0 || pixels.height() <= rowsFilledInPlace) {
        painter.drawRect(area);
    } else {
        // Each band ends on a whole row, where the next begins: no row is filled twice or left out, and the outer
        // edges round as the whole would.
        const double top = pixels.top();
        const double bottom = pixels.bottom();
        const auto toArea = [&](double row) { return (row - toPixels.dy()) / toPixels.m22(); };
        for (double from = top; from < bottom;) {
            // An area from row 10.4 to 210.4 is cut at 105 and 200.
            const double to = std::min(std::round(from) + rowsFilledInPlace, bottom);
            // The outer edges come from the area itself, not back through the transform, so no
            // rounding error can shift them.
            const double areaTop = from == top ? area.top() : toArea(from);
            const double areaBottom = to == bottom ? area.bottom() : toArea(to);
            painter.drawRect(QRectF(area.left(), areaTop, area.width(), areaBottom - areaTop));
            from = to;
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
}

QImage renderImage(const DisplayObject& object, const Rect& area, double density)
{
    QImage image = blankImage(area.size(), density);
    renderOnto(image, object, area, density);
    return image;
}

void renderOnto(QImage& canvas, const DisplayObject& object, const Rect& area, double density)
{
    if (canvas.isNull())
        return;
    QPainter painter(&canvas);
    painter.setClipRect(canvas.rect());
    // Qt applies the later call to a point first, so the area's corner moves to the origin before
    // scaling: with the area at x 10 and density 2, a point at 15 lands on pixel 10.
    painter.scale(density, density);
    painter.translate(-area.x, -area.y);
    Stage::render(object, painter);
}

}  // namespace engine
