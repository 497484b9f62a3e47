/*
 * Tracks which parts of the screen need painting again and renders display objects, to a painter
 * or as PNG data. noteChange() records an object and the area it covers at that moment;
 * takeDamage() later adds the area it covers by then and hands over the collected list, which
 * starts empty again.
 */
#include "engine/Stage.h"

#include "engine/Painting.h"
#include "engine/Runtime.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <numeric>
#include <utility>

namespace engine {
namespace {

/// Beyond these, one large area is cheaper than the bookkeeping.
constexpr std::size_t mostChangedObjects = 256;
constexpr std::size_t mostDamagedAreas = 12;

// Extends the content area to the screen's proportions about the same centre. Were the content 320
// by 480 on a screen of 640 by 1200, the scale would be 2 and the result 320 by 600, reaching 60
// above and below.
Rect letterbox(Size screen)
{
    const double scale = std::min(screen.width / contentSize.width, screen.height / contentSize.height);
    return Rect::around(Rect{{}, contentSize}.center(), {screen.width / scale, screen.height / scale});
}

}  // namespace

Stage::Stage(Size screenSize, double density)
    : screen_(letterbox(screenSize)), density_(density), sceneLayer_(addGroup()), topLayer_(addGroup()),
      systemLayer_(addGroup())
{
}

void Stage::setDensity(double density)
{
    change(density_, density);
}

void Stage::noteChange(DisplayObject& object)
{
    // Once the list is full, the whole stage is noted in the object's place.
    DisplayObject& changed = changed_.size() < mostChangedObjects ? object : *this;
    damage(changed);
    changed.invalid_ = true;
    changed_.emplace_back(changed);
}

void Stage::damage(const DisplayObject& object)
{
    if (!object.isPainted())
        return;
    const Rect area = object.stageTransform().map(object.paintedBounds()).intersected(screen_);
    if (!area.empty())
        damage_.push_back(area);
}

std::vector<Rect> Stage::takeDamage()
{
    // An object destroyed since then yields null here; the area recorded when it was noted is
    // still repainted.
    for (const auto& handle : std::exchange(changed_, {})) {
        if (auto* object = handle.get()) {
            object->invalid_ = false;
            if (object->isShown())
                damage(*object);
        }
    }
    if (damage_.size() > mostDamagedAreas)
        damage_ = {std::accumulate(damage_.begin(), damage_.end(), Rect{}, std::mem_fn(&Rect::united))};
    return std::exchange(damage_, {});
}

void Stage::render(const DisplayObject& object, QPainter& painter)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (const auto* stage = dynamic_cast<const Stage*>(&object)) {
        // The backdrop is filled before the object's own transform applies, and reaches one unit
        // past the screen on each side.
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        fillInBands(painter, toQt(stage->screen_.grown(1)));
        painter.restore();
    }
    // Combines with the painter's present transform, so a scale or offset set by the caller stays
    // in force.
    painter.setWorldTransform(toQt(object.stageTransform()), true);
    object.paint(painter);
    painter.restore();
}

std::string capturePng(const DisplayObject& object, const CaptureOptions& options)
{
    const Stage& stage = runtime().stage();
    // Without a given area, the stage is captured as far as the screen shows it, and another
    // object by its own bounds.
    const Rect area = options.area.value_or(&object == &stage ? stage.screen() : object.stageBounds());
    QBuffer bytes;
    renderImage(object, area, options.density.value_or(stage.density())).save(&bytes, "PNG");
    return bytes.data().toStdString();
}

}  // namespace engine
