/*
 * Puts twenty rows of 40 into a list 200 high and checks which touches choose a row.
 * onRowRelease() reports the index of a row, chosen collects it, and the cases compare that with
 * what a tap, a slide, a swipe and a scroll should give.
 */
#include "views/widget/Lists.h"

#include "support/ViewTest.h"

namespace views {
namespace {

using engine::Point;
using Indices = std::vector<std::size_t>;

class RowRelease : public ViewTest {
protected:
    RowRelease()
    {
        auto& list = blankScreen().add<ListView>({.size = {WIDTH, 200}});
        setRows(list, 20, {.height = rowHeight});
        onRowRelease(list, [this](std::size_t index) { chosen.push_back(index); });
        corner = list.toStage({});
    }

    static constexpr double rowHeight = 40;
    Point corner;
    Indices chosen;
};

TEST_F(RowRelease, ChoosesTheRowOnceForATouchThatEndsOnItButNotForASwipeOrAScroll)
{
    // 60 below the top of the list is the middle of the second row, index 1.
    const Point second = corner + Point{100, rowHeight * 1.5};
    const struct {
        const char* what;
        std::function<void()> touch;
        Indices chosen;
    } cases[]{
        {"a tap", [&] { tap(second); }, {1}},
        {"a slide too short for a swipe",
         [&] {
             drag(second, second + Point{16, 0});
         },
         {1}},
        {"a swipe",
         [&] {
             drag(second, second + Point{40, 0});
         },
         {}},
        {"a scroll",
         [&] {
             drag(second, second + Point{0, 40});
         },
         {}},
    };
    for (const auto& [what, touch, expected] : cases) {
        // Emptied for each case; the second of waiting after the touch lets a scroll settle and
        // would show a late or repeated choice.
        chosen.clear();
        touch();
        wait(1s);
        EXPECT_EQ(chosen, expected) << what;
    }
}

}  // namespace
}  // namespace views
