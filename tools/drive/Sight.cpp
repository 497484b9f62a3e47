/*
 * Walks the stage's tree once, on construction, and flattens what is drawn into a list from back
 * to front. On the way down the clip window narrows and the alphas multiply, so an entry holds its
 * final values. Searches filter that list, then drop what is hidden and sort the rest by cover and
 * place. Cover is worked out only when asked for, by painting single pixels of the live objects,
 * so these must still be there unchanged.
 */
#include "drive/Sight.h"

#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/ScrollView.h"
#include "engine/Stage.h"
#include "engine/TextField.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <span>

namespace drive {
namespace {

using namespace engine;

constexpr double faintest = 0.05;
constexpr double dimmedBelow = 0.75;
constexpr double hiddenBelow = 0.1;
constexpr double shadowReach = 3;
constexpr double roundingSlack = 0.5;

Sighting identify(DisplayObject& object)
{
    if (const auto* text = dynamic_cast<const Text*>(&object))
        return {&object, Kind::Text, text->text()};
    if (const auto* field = dynamic_cast<const TextField*>(&object))
        return {&object, Kind::Field, field->shownText()};
    if (const auto* image = dynamic_cast<const Image*>(&object))
        return {&object, Kind::Picture, image->path()};
    return {&object};
}

/// Paints the one pixel, since a picture may be clear just there.
double opacityAt(const Sighting& sighting, Point point)
{
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(Qt::transparent);
    {
        // The painter must end before the pixel is read, hence the inner scope.
        QPainter painter(&pixel);
        // Moves `point` to the middle of the pixel: 100 + (0.5 - 100) = 0.5.
        painter.translate(0.5 - point.x, 0.5 - point.y);
        Stage::render(*sighting.object, painter);
    }
    // The sighting's alpha caps the result, so a solid pixel in a group at 0.5 counts as 0.5 at
    // most.
    return std::min<double>(pixel.pixelColor(0, 0).alphaF(), sighting.alpha);
}

bool isShadowOf(const Sighting& shadow, const Sighting& text)
{
    return shadow.label == text.label && distance(shadow.box.center(), text.box.center()) <= shadowReach;
}

}  // namespace

bool Sighting::isClipped() const
{
    // The slack forgives rounding: of a width of 100, 99.6 still counts as whole and 99.4 as
    // clipped.
    return visible.width < box.width - roundingSlack || visible.height < box.height - roundingSlack;
}

Sight::Sight()
{
    Stage& stage = runtime().stage();
    collect(stage, stage.screen(), 1);
}

Cover Sight::coverOf(const Sighting& sighting) const
{
    // The element's address gives its index; one is added so that an object does not cover itself.
    return coverAt(sighting.visible.center(), static_cast<std::size_t>(&sighting - all_.data()) + 1);
}

Cover Sight::coverAt(Point point, std::size_t from) const
{
    // The share of light that gets through. One layer of opacity 0.2 leaves 0.8, which is None;
    // one of 0.5 leaves 0.5, Dimmed; four of 0.5 leave 0.0625, Hidden.
    double light = 1;
    for (const Sighting& nearer : std::span(all_).subspan(std::min(from, all_.size()))) {
        // Texts and fields never count as cover.
        if (!nearer.isText() && nearer.visible.contains(point))
            light *= 1 - opacityAt(nearer, point);
        if (light < hiddenBelow)
            return Cover::Hidden;
    }
    return light < dimmedBelow ? Cover::Dimmed : Cover::None;
}

std::vector<const Sighting*> Sight::texts() const
{
    std::vector<const Sighting*> texts;
    for (const Sighting& sighting : all_) {
        if (!sighting.isText() || sighting.label.empty())
            continue;
        // Only neighbours among the texts are compared: of two alike and close together, the one
        // behind goes.
        if (!texts.empty() && isShadowOf(*texts.back(), sighting))
            texts.pop_back();
        texts.push_back(&sighting);
    }
    return texts;
}

std::vector<const Sighting*> Sight::findText(std::string_view text) const
{
    std::vector<const Sighting*> equal;
    std::vector<const Sighting*> holding;
    for (const Sighting* sighting : texts()) {
        // An empty search finds nothing, though every label would hold it.
        if (!text.empty() && sighting->label.find(text) != std::string::npos)
            (sighting->label == text ? equal : holding).push_back(sighting);
    }
    auto found = ranked(equal);
    return found.empty() ? ranked(holding) : found;
}

std::vector<const Sighting*> Sight::findPicture(std::string_view name) const
{
    // With the slash, "close.png" finds "ui/close.png" but not "ui/btn_close.png".
    const auto ending = '/' + std::string(name);
    std::vector<const Sighting*> found;
    for (const Sighting& sighting : all_) {
        if (sighting.kind == Kind::Picture && (sighting.label == name || sighting.label.ends_with(ending)))
            found.push_back(&sighting);
    }
    return ranked(found);
}

void Sight::collect(DisplayObject& object, const Rect& window, double alpha)
{
    // Alphas multiply down the tree: 0.2 inside 0.2 gives 0.04, too faint, and the whole branch is
    // skipped.
    alpha *= object.alpha();
    if (!object.isVisible() || alpha < faintest)
        return;

    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        const auto* scroller = dynamic_cast<const ScrollView*>(group);
        // An index, not a reference, because nested scrollers may make the vector grow while the
        // children are collected.
        const std::size_t index = scrollers_.size();
        if (scroller)
            scrollers_.push_back({scroller, scroller->stageBounds(), window, all_.size()});
        const Rect inner = group->clip() ? window.intersected(group->stageBounds()) : window;
        for (const auto& child : group->children())
            collect(*child, inner, alpha);
        if (scroller)
            scrollers_[index].end = all_.size();
        return;
    }

    Sighting sighting = identify(object);
    sighting.box = object.stageBounds();
    sighting.window = window;
    sighting.visible = window.intersected(sighting.box);
    sighting.alpha = alpha;
    if (!sighting.visible.empty())
        all_.push_back(std::move(sighting));
}

std::vector<const Sighting*> Sight::ranked(const std::vector<const Sighting*>& found) const
{
    // Tuples compare from left to right: clearer first, then higher, then further left. Rounding
    // puts middles at 99.8 and 100.2 on one row, so that x decides.
    std::vector<std::tuple<Cover, long, double, const Sighting*>> ranks;
    for (const Sighting* sighting : found) {
        const Point middle = sighting->visible.center();
        if (const Cover cover = coverOf(*sighting); cover != Cover::Hidden)
            ranks.emplace_back(cover, std::lround(middle.y), middle.x, sighting);
    }
    std::ranges::sort(ranks);

    std::vector<const Sighting*> ordered;
    ordered.reserve(ranks.size());
    for (const auto& rank : ranks)
        ordered.push_back(std::get<const Sighting*>(rank));
    return ordered;
}

}  // namespace drive
