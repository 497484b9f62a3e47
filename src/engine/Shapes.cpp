/*
 * Paints filled and stroked rectangles, circles and polygons with QPainter and tells whether a
 * point lies in a circle or polygon. Shape::paint() skips what would be invisible, sets brush and
 * pen, and hands over to the subclass's draw(), which adds the outline alone. Geometry comes from
 * the bounds, so moving or resizing a shape needs no other update.
 */
#include "engine/Shapes.h"

#include "engine/Painting.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

QPolygonF outline(const std::vector<Point>& corners, Point origin)
{
    QPolygonF polygon;
    for (const Point corner : corners)
        polygon << QPointF(origin.x + corner.x, origin.y + corner.y);
    return polygon;
}

/// Makes a thin side a whole number of pixels, so that rules are equally thick wherever they lie.
QRectF withEvenRules(QRectF box, QSizeF pixels)
{
    constexpr double thickestRule = 4;
    // A rule 0.8 high at three pixels to the unit covers 2.4 pixels; the factor 2 / 2.4 makes that
    // 2. Sides must be at least one pixel, which the caller checks, or the division could fail or
    // the rule round away to nothing.
    const auto correction = [](double side) { return side < thickestRule ? std::round(side) / side : 1; };
    box.setSize({box.width() * correction(pixels.width()), box.height() * correction(pixels.height())});
    return box;
}

}  // namespace

Shape::Shape(Size size, Point at, Color fill, Anchor anchor) : Box(size, at, anchor), fill_(fill) {}

void Shape::setFill(Color color)
{
    change(fill_, color);
    // Without this, an earlier gradient would still be painted, since paint() prefers it to the
    // plain fill.
    change(bottomFill_, {});
}

void Shape::setGradient(Color top, Color bottom)
{
    change(fill_, top);
    change(bottomFill_, {bottom});
}

void Shape::setStroke(Color color, double width)
{
    change(stroke_, color);
    change(strokeWidth_, width);
}

void Shape::paint(QPainter& painter) const
{
    const bool stroked = strokeWidth_ > 0 && stroke_.alpha > 0;
    if (!stroked && !bottomFill_ && fill_.alpha == 0)
        return;

    if (bottomFill_) {
        QLinearGradient gradient(0, bounds().y, 0, bounds().bottom());
        gradient.setStops({{0, toQt(fill_)}, {1, toQt(*bottomFill_)}});
        painter.setBrush(gradient);
    } else {
        painter.setBrush(toQt(fill_));
    }
    // Has to be set before draw(), because Rectangle::draw() reads the pen to learn whether there
    // is an outline.
    painter.setPen(stroked ? QPen(toQt(stroke_), strokeWidth_, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin) : Qt::NoPen);
    draw(painter);
}

Rectangle::Rectangle(Size size, Point at, Color fill, Anchor anchor) : Shape(size, at, fill, anchor) {}

void Rectangle::draw(QPainter& painter) const
{
    const QRectF box = toQt(bounds());
    if (cornerRadius_ > 0) {
        // Limits the radius to half the shorter side: 30 on a box of 100 by 20 becomes 10.
        const double radius = std::min({cornerRadius_, box.width() / 2, box.height() / 2});
        painter.drawRoundedRect(box, radius, radius);
        return;
    }
    // On whole pixels, neighbours meet without a seam. A hairline must stay soft, or it could vanish.
    const QTransform toPixels = painter.combinedTransform();
    const QRectF pixels = toPixels.mapRect(box);
    // Snapping is for plain fills that are not rotated and cover at least a pixel each way; the
    // others are drawn with soft edges.
    const bool snaps =
        painter.pen() == Qt::NoPen && !toPixels.isRotating() && std::min(pixels.width(), pixels.height()) >= 1;
    if (snaps) {
        fillInBands(painter, withEvenRules(box, pixels.size()));
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawRect(box);
    }
}

Circle::Circle(double radius, Point center, Color fill) : Shape({2 * radius, 2 * radius}, center, fill, anchor::Center)
{
}

void Circle::draw(QPainter& painter) const
{
    painter.drawEllipse(toQt(bounds()));
}

bool Circle::contains(Point local) const
{
    // Leaves out the corners of the bounding box. A stroke's outer half does not count.
    return distance(local, bounds().center()) <= width() / 2;
}

Polygon::Polygon(std::vector<Point> corners, Color fill)
    : Shape({}, {}, fill, anchor::Center), corners_(std::move(corners))
{
    // Corners (10, 10), (30, 10) and (30, 50) give a box of 20 by 40. They are stored as (0, 0),
    // (20, 0) and (20, 40), and the position becomes the box's centre, (20, 30), to suit the
    // centre anchor.
    const QRectF box = outline(corners_, {}).boundingRect();
    for (Point& corner : corners_)
        corner = corner - Point{box.x(), box.y()};
    setSize({box.width(), box.height()});
    setPosition({box.center().x(), box.center().y()});
}

void Polygon::draw(QPainter& painter) const
{
    const QPolygonF polygon = outline(corners_, bounds().corner());
    if (polygon.size() == 2)
        painter.drawPolyline(polygon);
    else
        painter.drawPolygon(polygon);
}

bool Polygon::contains(Point local) const
{
    // The same fill rule that drawPolygon() uses by default, so holes where the outline crosses
    // itself are not hit. A line of two corners encloses nothing.
    return outline(corners_, bounds().corner()).containsPoint({local.x, local.y}, Qt::OddEvenFill);
}

}  // namespace engine
