/*
 * Opens the standings dialog over a blank screen and checks its two pages, its header and its
 * handling of touches. Rows are made by standing(), which varies only the name, score and colours,
 * and swipeRows() turns the pages with a short sideways swipe across the rows.
 */
#include "views/tournament/TournamentResultDialog.h"

#include "base/Pattern.h"
#include "support/ViewTest.h"
#include "views/Controls.h"

namespace views::tournament {
namespace {

using protocol::Standing;

class Standings : public ViewTest {
protected:
    TournamentResultDialog& open(std::vector<Standing> rows)
    {
        auto& dialog = blankScreen().add<TournamentResultDialog>(std::move(rows), 3, 5);
        wait(100ms);
        return dialog;
    }

    void swipeRows(bool toTheLeft)
    {
        const engine::Point from{160, 80};
        swipe(from, from + engine::Point{toTheLeft ? -40.0 : 40.0, 0});
        wait(100ms);
    }
};

Standing standing(std::string name, double score, std::vector<std::optional<std::string>> colors)
{
    return {.username = std::move(name),
            .user = {.avatar = "004", .chineseChessLevel = 6},
            .score = score,
            .buchholz = 7.5,
            .accummulatePoints = 9,
            .totalWhiteColor = 2,
            .totalWhiteWin = 1,
            .colors = std::move(colors)};
}

TEST_F(Standings, RowsKeepTheirOrderAndSwipesTurnBetweenTheTwoPages)
{
    // The first row is placed first, whatever its score.
    auto& dialog = open({standing("lan", 1, {"white", "black"}), standing("khoa", 2.5, {})});
    expectText(base::formatPattern(MUI.TOURNAMENT_RESULT_PANEL_HEADER, 3, 5));
    EXPECT_LT(boxOfText("lan").y, boxOfText("khoa").y);
    EXPECT_LT(boxOfText("1").y, boxOfText("2").y);
    expectText("2.5");
    expectText(MUI.TOURNAMENT_RESULT_PANEL_BUCHHOLZ);
    expectPicture("slider_2_02.png");

    // There is no page before 1 or after 2: a swipe to the right on the first page and a second
    // swipe to the left on the last one change nothing.
    swipeRows(false);
    EXPECT_EQ(dialog.page(), 1);
    for (int twice = 0; twice < 2; ++twice) {
        swipeRows(true);
        EXPECT_EQ(dialog.page(), 2);
    }
    // The colours "white", "black" are written as one letter each, R and B, in the order of the
    // rounds.
    expectText("RB");
    expectText(MUI.TOURNAMENT_RESULT_PANEL_COLOR);
    expectNoText("2.5");
    expectPicture("slider_2_01.png");

    swipeRows(false);
    EXPECT_EQ(dialog.page(), 1);
}

TEST_F(Standings, WithoutRowsTheHeaderOfTheFirstPageStands)
{
    open({});
    expectText(MUI.TOURNAMENT_RESULT_PANEL_POINT);
    expectPicture("slider_2_02.png");
}

TEST_F(Standings, OnlyTheCloseButtonSaysSoAndTouchesGoNoFurther)
{
    bool isTouchedBelow = false;
    int closes = 0;
    auto& screen = blankScreen();
    // Added before the dialog and as large as the screen, so it lies under every point tapped here
    // and would notice a touch that the dialog let through.
    screen.addRect({WIDTH, HEIGHT}, screenCenter(), COLOR::BLACK).onTap([&] { isTouchedBelow = true; });
    auto& dialog = screen.add<TournamentResultDialog>(std::vector{standing("lan", 1, {})}, 1, 5);
    base::Lifetime lifetime;
    dialog.closed.listen(lifetime, [&closes] { ++closes; });
    tap({WIDTH / 2, 20});
    tap({WIDTH / 2, 300});
    EXPECT_EQ(closes, 0);
    tapPicture("btn_close.png");
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(isTouchedBelow);
}

}  // namespace
}  // namespace views::tournament
