/*
 * Draws a coloured bar over a grey track, both fixed at their left ends, so that a rating changes
 * just the bar's width and colour.
 */
#include "views/dialogs/StrengthBar.h"

#include "core/util/Validation.h"

#include <algorithm>
#include <cmath>

namespace views {
namespace {

constexpr Color trackColor{0.8, 0.8, 0.8};
constexpr Color strong{69, 167, 64};
constexpr Color fair{235, 152, 41};
constexpr Color weak{203, 51, 51};

struct Grade {
    int leastScore;
    int segments;
    Color color;
};

// Must stay sorted from the highest score down, as rate takes the first row whose leastScore is
// reached: 72 misses 90 and 80, meets 70 and gets 5 segments. The row for 0 ends the search for
// the lowest scores.
constexpr Grade grades[] = {
    {90, 7, strong}, {80, 6, strong}, {70, 5, fair}, {60, 4, fair}, {50, 3, fair}, {25, 2, weak}, {0, 1, weak},
};

}  // namespace

StrengthBar::StrengthBar(Point at, double width)
    : Group(at), track_(addRect({width, thickness}, {}, trackColor, anchor::CenterLeft)),
      bar_(addRect({0, thickness}, {}, weak, anchor::CenterLeft))
{
}

void StrengthBar::rate(std::string_view password)
{
    const int score = Util::checkPassword(password);
    const Grade& grade = *std::ranges::find_if(grades, [score](const Grade& g) { return score >= g.leastScore; });
    // Segments are whole units wide, so a track of 200 gives 28 each and a full bar of 196.
    const double segmentWidth = std::floor(track_.width() / grades[0].segments);
    bar_.setSize({password.empty() ? 0 : grade.segments * segmentWidth, thickness});
    bar_.setFill(grade.color);
}

}  // namespace views
