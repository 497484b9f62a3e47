#include "gallery/Flaws.h"

#include "drive/Sight.h"
#include "engine/Runtime.h"
#include "engine/ScrollView.h"
#include "engine/Stage.h"
#include "engine/Text.h"
#include "views/Label.h"

#include <fmt/core.h>

#include <span>

namespace gallery {
namespace {

using namespace engine;
using drive::Cover;
using drive::Scroller;
using drive::Sight;
using drive::Sighting;

constexpr double slack = 1;

/// What a text keeps from whatever stands beside it on its line.
constexpr double gap = 4;

/// The step by which the part of a list that shows is measured, and how much of it may be lost to rounding.
constexpr double listStep = 2;
constexpr double listSlack = listStep;

constexpr std::string_view ellipsis = "...";

/// The room above and below a line's letters, and at their sides.
constexpr double leading = 2;

const Text& textOf(const Sighting& sighting)
{
    return static_cast<const Text&>(*sighting.object);
}

double shareOf(Align align)
{
    return align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1;
}

/// The part of a text's box that its lines take up.
Rect inkOf(const Sighting& sighting)
{
    const Text& text = textOf(sighting);
    const Rect& box = sighting.box;
    const Size ink{box.width * std::min(text.naturalSize().width / text.size().width, 1.0),
                   box.height * std::min(text.naturalSize().height / text.size().height, 1.0)};
    const double share = shareOf(text.align());
    return {{box.x + (box.width - ink.width) * share, box.y}, ink};
}

bool overflowsItsBox(const Sighting& sighting, const Sight&)
{
    const Text& text = textOf(sighting);
    const Size needed = text.naturalSize();
    return needed.width > text.size().width + slack || needed.height > text.size().height + leading;
}

/// Part of a whole view that has slid aside to uncover a pane.
bool isSlidAside(const DisplayObject& object)
{
    const Rect& screen = runtime().stage().screen();
    for (const Group* group = object.parent(); group; group = group->parent()) {
        const bool isSlid = group->x() != 0 && group->y() == 0;
        if (isSlid && group->width() >= screen.width && group->height() >= screen.height)
            return true;
    }
    return false;
}

/// Only sideways, since a list is meant to run past the bottom.
bool leavesTheScreen(const Sighting& sighting, const Sight&)
{
    const Rect screen = runtime().stage().screen().grown(slack);
    const Rect ink = inkOf(sighting);
    return (ink.x < screen.x || ink.right() > screen.right()) && !isSlidAside(*sighting.object);
}

bool holdsMarker(const Sighting& sighting, const Sight&)
{
    return sighting.label.find("%s") != std::string::npos || sighting.label.find("%d") != std::string::npos;
}

/// The label of a text that it shows cut short, or none.
const views::Label* cutLabelOf(const Sighting& sighting)
{
    const auto* label = dynamic_cast<const views::Label*>(sighting.object->parent());
    return label && sighting.label.ends_with(ellipsis) && label->getText() != label->shownText() ? label : nullptr;
}

/// How wide a text could be along its line: from where it is anchored to the nearest thing drawn beside it on that
/// line, or to the edge of what shows, less a gap.
double roomOf(const Sighting& sighting, const Sight& sight)
{
    const Rect ink = inkOf(sighting);
    const double anchor = ink.x + ink.width * shareOf(textOf(sighting).align());
    const double top = ink.y + ink.height / 4;
    const double bottom = ink.bottom() - ink.height / 4;
    double left = sighting.window.x;
    double right = sighting.window.right();
    for (const Sighting& other : sight.all()) {
        const Rect& seen = other.visible;
        if (&other == &sighting || other.label == sighting.label || seen.bottom() <= top || seen.y >= bottom)
            continue;
        if (seen.x > anchor)
            right = std::min(right, seen.x);
        else if (seen.right() < anchor)
            left = std::max(left, seen.right());
    }
    switch (textOf(sighting).align()) {
    case Align::Left: return right - anchor - gap;
    case Align::Right: return anchor - left - gap;
    case Align::Center: return 2 * (std::min(anchor - left, right - anchor) - gap);
    }
    return 0;
}

/// The whole text would have fitted on its line.
bool isCutWithRoomToSpare(const Sighting& sighting, const Sight& sight)
{
    const views::Label* label = cutLabelOf(sighting);
    return label && engine::textWidth(label->getText(), textOf(sighting).font()) <= roomOf(sighting, sight);
}

bool collide(const Sighting& one, const Sighting& other)
{
    const auto letters = [](const Sighting& text) { return inkOf(text).grown(-leading).intersected(text.visible); };
    return one.label != other.label && !letters(one).intersected(letters(other)).empty();
}

struct Check {
    bool (*fails)(const Sighting&, const Sight&);
    std::string_view flaw;
};

constexpr Check checks[] = {
    {overflowsItsBox, "overflows its box"},
    {leavesTheScreen, "leaves the screen"},
    {holdsMarker, "holds an unfilled marker"},
    {isCutWithRoomToSpare, "is cut short though its line has room"},
};

/// Whether something in front hides the whole width of a list at a height.
bool isHiddenAcross(const Sight& sight, const Scroller& list, const Rect& shown, double y)
{
    const double inset = std::min(listStep, shown.width / 2);
    for (const double x : {shown.x + inset, shown.center().x, shown.right() - inset}) {
        if (sight.coverAt({x, y}, list.end) != Cover::Hidden)
            return false;
    }
    return true;
}

/// How far the end of a list, scrolled as far as it goes, lies below what shows of it: past the screen, a clip or
/// something drawn in front across its width. 0 for a list that shows nothing.
double lostLengthOf(const Sight& sight, const Scroller& list)
{
    const Rect shown = list.window.intersected(list.box);
    if (list.view->isHorizontal() || shown.empty())
        return 0;
    double seen = shown.bottom();
    while (seen > shown.y && isHiddenAcross(sight, list, shown, seen - listStep / 2))
        seen -= listStep;
    if (seen <= shown.y)
        return 0;
    const bool fills = list.view->endPosition() < 0;
    const double end =
        fills ? list.box.bottom() : std::min(list.box.bottom(), list.view->content().stageBounds().bottom());
    return std::max(end - seen, 0.0);
}

/// The first text of a list, to name it by.
std::string nameOf(const Sight& sight, const Scroller& list)
{
    for (const Sighting& object : std::span(sight.all()).subspan(list.begin, list.end - list.begin)) {
        if (object.isText() && !object.label.empty())
            return object.label;
    }
    return "";
}

}  // namespace

std::vector<std::string> findFlaws()
{
    const Sight sight;
    auto texts = sight.texts();
    std::erase_if(texts, [&](const Sighting* text) {
        return text->kind != drive::Kind::Text || sight.coverOf(*text) != drive::Cover::None;
    });

    std::vector<std::string> flaws;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const Sighting& text = *texts[index];
        for (const auto& [fails, flaw] : checks) {
            if (fails(text, sight))
                flaws.push_back(fmt::format("\"{}\" {}", text.label, flaw));
        }
        for (const Sighting* nearer : std::span(texts).subspan(index + 1)) {
            if (collide(text, *nearer))
                flaws.push_back(fmt::format(R"("{}" runs into "{}")", text.label, nearer->label));
        }
    }
    for (const Scroller& list : sight.scrollers()) {
        if (const double lost = lostLengthOf(sight, list); lost > listSlack)
            flaws.push_back(fmt::format("the list that shows \"{}\" ends {:.0f} points below what shows of it",
                                        nameOf(sight, list), lost));
    }
    return flaws;
}

}  // namespace gallery
