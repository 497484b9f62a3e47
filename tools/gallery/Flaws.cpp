#include "gallery/Flaws.h"

#include "drive/Sight.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"
#include "engine/Text.h"

#include <fmt/core.h>

#include <span>

namespace gallery {
namespace {

using namespace engine;
using drive::Sighting;

constexpr double slack = 1;

/// The room above and below a line's letters, and at their sides.
constexpr double leading = 2;

const Text& textOf(const Sighting& sighting)
{
    return static_cast<const Text&>(*sighting.object);
}

/// The part of a text's box that its lines take up.
Rect inkOf(const Sighting& sighting)
{
    const Text& text = textOf(sighting);
    const Rect& box = sighting.box;
    const Size ink{box.width * std::min(text.naturalSize().width / text.size().width, 1.0),
                   box.height * std::min(text.naturalSize().height / text.size().height, 1.0)};
    const double share = text.align() == Align::Left ? 0 : text.align() == Align::Center ? 0.5 : 1;
    return {{box.x + (box.width - ink.width) * share, box.y}, ink};
}

bool overflowsItsBox(const Sighting& sighting)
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
bool leavesTheScreen(const Sighting& sighting)
{
    const Rect screen = runtime().stage().screen().grown(slack);
    const Rect ink = inkOf(sighting);
    return (ink.x < screen.x || ink.right() > screen.right()) && !isSlidAside(*sighting.object);
}

bool holdsMarker(const Sighting& sighting)
{
    return sighting.label.find("%s") != std::string::npos || sighting.label.find("%d") != std::string::npos;
}

bool collide(const Sighting& one, const Sighting& other)
{
    const auto letters = [](const Sighting& text) { return inkOf(text).grown(-leading).intersected(text.visible); };
    return one.label != other.label && !letters(one).intersected(letters(other)).empty();
}

struct Check {
    bool (*fails)(const Sighting&);
    std::string_view flaw;
};

constexpr Check checks[] = {
    {overflowsItsBox, "overflows its box"},
    {leavesTheScreen, "leaves the screen"},
    {holdsMarker, "holds an unfilled marker"},
};

}  // namespace

std::vector<std::string> findFlaws()
{
    const drive::Sight sight;
    auto texts = sight.texts();
    std::erase_if(texts, [&](const Sighting* text) {
        return text->kind != drive::Kind::Text || sight.coverOf(*text) != drive::Cover::None;
    });

    std::vector<std::string> flaws;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const Sighting& text = *texts[index];
        for (const auto& [fails, flaw] : checks) {
            if (fails(text))
                flaws.push_back(fmt::format("\"{}\" {}", text.label, flaw));
        }
        for (const Sighting* nearer : std::span(texts).subspan(index + 1)) {
            if (collide(text, *nearer))
                flaws.push_back(fmt::format(R"("{}" runs into "{}")", text.label, nearer->label));
        }
    }
    return flaws;
}

}  // namespace gallery
