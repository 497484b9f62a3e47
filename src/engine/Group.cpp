/*
 * Keeps an ordered list of owned children, the last in front, and paints them through an optional
 * clip or mask. A child comes in through `adopt` and goes out through `release`, and `insert`
 * joins the two to move it. Painting chooses between no clip, a plain box and a stencilled
 * off-screen image; `paintChildren` does the drawing in each case and leaves the painter's
 * transform and opacity as it found them.
 */
#include "engine/Group.h"

#include "engine/Image.h"
#include "engine/Painting.h"
#include "engine/Picture.h"
#include "engine/Runtime.h"
#include "engine/Shapes.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace engine {
namespace {

/// Turns a picture into a stencil: white and opaque lets through, black or clear does not.
void lightToAlpha(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        // The cast needs an image with 32 bits to the pixel.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::transform(line, line + image.width(), line, [](QRgb pixel) { return qRgba(0, 0, 0, qGray(pixel)); });
    }
}

void paintInto(QImage& image, const Rect& area, double scale, const std::function<void(QPainter&)>& draw)
{
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Set before scaling, so it is in pixels. It must be there: without a clip `clipBoundingRect`
    // is empty, and `paintChildren` would skip leaves that ought to be drawn.
    painter.setClipRect(image.rect());
    painter.scale(scale, scale);
    // The shift applies before the scale: with the area at (10, 20) and a scale of 2, the point
    // (15, 20) lands on pixel (10, 0).
    painter.translate(-area.x, -area.y);
    draw(painter);
}

}  // namespace

Group::Group(Point at)
{
    setPosition(at);
}

Group::~Group() = default;

Group& Group::addGroup(Point at)
{
    return add<Group>(at);
}

Image& Group::addImage(std::string path, Size size, Point at, Anchor anchor)
{
    return add<Image>(std::move(path), size, at, anchor);
}

Rectangle& Group::addRect(Size size, Point at, Color fill, Anchor anchor)
{
    return add<Rectangle>(size, at, fill, anchor);
}

DisplayObject& Group::adopt(std::unique_ptr<DisplayObject> child)
{
    auto& adopted = *children_.emplace_back(std::move(child));
    // The link comes before `invalidate`, which climbs through it to the stage. A child added to a
    // group whose lifetime has ended is silenced at once, so that it does not outlive its parent
    // as a listener.
    adopted.parent_ = this;
    if (!lifetime().alive())
        adopted.silence();
    adopted.invalidate();
    return adopted;
}

std::unique_ptr<DisplayObject> Group::release(DisplayObject& child)
{
    // Has to run while the parent is still linked, or the stage would not learn that the child's
    // place needs painting. The child must be in this group; the caller becomes its owner.
    child.invalidate();
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<DisplayObject>::get);
    auto released = std::move(*place);
    children_.erase(place);
    child.parent_ = nullptr;
    return released;
}

void Group::insert(DisplayObject& child)
{
    // Also serves to raise a child within its own group, as `adopt` appends. A removed child is
    // not brought back.
    if (child.parent_ && child.lifetime().alive())
        adopt(child.parent_->release(child));
}

void Group::clear()
{
    if (!lifetime().alive())
        return;
    while (!children_.empty()) {
        // A child that removed itself in its constructor is silent already, but still here.
        auto& child = *children_.back();
        child.silence();
        runtime().discard(release(child));
    }
}

void Group::silence()
{
    DisplayObject::silence();
    for (const auto& child : children_)
        child->silence();
}

void Group::setMask(std::string path, Rect area)
{
    // Comes before the new clip, since the clip alters the bounds.
    invalidate();
    clip_ = area;
    mask_ = std::make_unique<Picture>(std::move(path), [this] { invalidate(); });
}

void Group::setRoundedClip(Rect area, double radius)
{
    setClip(area);
    change(clipRadius_, radius);
}

bool Group::intercepts(const Touch&)
{
    return false;
}

Rect Group::unite(Rect (DisplayObject::*boundsOf)() const) const
{
    Rect all;
    for (const auto& child : children_) {
        // Only the visible flag counts here, so a child faded to alpha 0 still adds to the bounds,
        // though it is not painted.
        if (child->visible_)
            all = all.united(child->toParent().map((*child.*boundsOf)()));
    }
    return clip_ ? all.intersected(*clip_) : all;
}

Rect Group::bounds() const
{
    return unite(&DisplayObject::bounds);
}

Rect Group::paintedBounds() const
{
    return unite(&DisplayObject::paintedBounds);
}

void Group::paint(QPainter& painter) const
{
    if (!clip_) {
        paintChildren(painter);
    } else if (!painter.clipBoundingRect().intersects(toQt(*clip_))) {
        // Nothing of the group can show, so the children are not visited. The mask and radius are
        // looked at only once a clip is known to exist, which `paintMasked` relies on.
        return;
    } else if (mask_ || clipRadius_ > 0) {
        paintMasked(painter);
    } else {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);  // Keeps the clip a plain box of pixels.
        painter.setClipRect(toQt(*clip_), Qt::IntersectClip);
        painter.setRenderHint(QPainter::Antialiasing);
        paintChildren(painter);
        painter.restore();
    }
}

void Group::paintChildren(QPainter& painter) const
{
    const QTransform transform = painter.worldTransform();
    const double opacity = painter.opacity();
    const QRectF exposed = painter.clipBoundingRect().adjusted(-1, -1, 1, 1);
    for (const auto& child : children_) {
        if (!child->isPainted())
            continue;
        // Measuring a group costs as much as visiting it, so only its leaves are tested.
        const bool isLeaf = !dynamic_cast<const Group*>(child.get());
        if (isLeaf && !exposed.intersects(toQt(child->toParent().map(child->paintedBounds()))))
            continue;
        // Starts from the saved transform for each child, so siblings do not add up; the child's
        // own map applies first. Opacity multiplies: 0.5 within 0.5 paints at 0.25.
        painter.setWorldTransform(toQt(child->toParent()) * transform);
        painter.setOpacity(opacity * child->alpha_);
        child->paint(painter);
    }
    painter.setWorldTransform(transform);
    painter.setOpacity(opacity);
}

void Group::paintMasked(QPainter& painter) const
{
    const Rect area = *clip_;
    const double scale = rasterScale(painter);
    QImage stencil = blankImage(area.size(), scale);
    if (stencil.isNull())
        return;
    // Copied while still blank, so both images agree in size and format.
    QImage content = stencil.copy();

    paintInto(stencil, area, scale, [&](QPainter& into) {
        into.setPen(Qt::NoPen);
        into.setBrush(Qt::white);
        // A mask picture takes precedence over the corner radius.
        if (mask_)
            mask_->draw(into, area);
        else
            into.drawRoundedRect(toQt(area), clipRadius_, clipRadius_);
    });
    lightToAlpha(stencil);

    paintInto(content, area, scale, [&](QPainter& into) {
        paintChildren(into);
        // Drops scale and shift so that stencil and content match pixel for pixel. DestinationIn
        // then multiplies what the children painted by the stencil's alpha: white keeps it, black
        // removes it, and a grey of 128 leaves about half.
        into.resetTransform();
        into.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        into.drawImage(0, 0, stencil);
    });
    blit(painter, content, area);
}

}  // namespace engine
