/*
 * Feeds touches, wheel steps and text to rectangles, scroll views, lists and fields, and checks
 * who is told what and in which order. Listeners write short words to the fixture's log, and
 * takeLog() empties it between steps so that a comparison covers only what came since. Gestures
 * that coast or spring back need time, so the tests advance the clock before they read a resting
 * position.
 */
#include "EngineTest.h"
#include "engine/ListView.h"
#include "engine/TextField.h"

#include <array>

namespace engine {
namespace {

class Touches : public EngineTest {
protected:
    /// A clear square over the top left of the screen that notes each phase.
    Rectangle& layer(const std::string& name, bool takes)
    {
        auto& square = root().addRect({200, 200}, {100, 100}, palette::clear);
        square.touch.listen(lifetime, [this, name, takes](const Touch& touch) {
            // Indexed by the phase's number, so the order must be that of the enum.
            constexpr std::array phases{" began", " moved", " ended", " cancelled"};
            log.push_back(name + phases.at(static_cast<std::size_t>(touch.phase)));
            return takes;
        });
        return square;
    }
};

TEST_F(Touches, GoFromFrontToBackUntilTakenAndThenStayWithTheHolder)
{
    layer("back", true).onTap(note("back tap"));
    layer("middle", true);
    layer("observer", false);
    layer("hidden", true).setVisible(false);
    runtime.input().touch.listen(lifetime, [this](const Touch&) { log.emplace_back("global"); });

    // The move ends outside the square, and middle still gets it because it took the start. The
    // observer sees only the start, having declined it.
    swipe({50, 50}, {300, 300}, 1);
    EXPECT_EQ(takeLog(), (Log{"observer began", "middle began", "middle moved", "middle ended"}));
    tap({50, 50});
    EXPECT_EQ(takeLog(), (Log{"observer began", "middle began", "middle ended"}));
    tap({300, 300});
    EXPECT_EQ(takeLog(), (Log{"global", "global"}));
}

TEST_F(Touches, TheRestOfATouchThatClosedADialogReachesNothingBehindIt)
{
    layer("board", true).onTap(note("board tap"));
    auto& dim = root().addRect({200, 200}, {100, 100}, palette::black);
    // Takes the start and removes itself; the end that follows must not fall through to the board,
    // whose listener would log it.
    dim.touch.listen(lifetime, [&](const Touch&) {
        dim.removeSelf();
        return true;
    });
    tap({50, 50});
    EXPECT_EQ(log, Log());
}

TEST_F(Touches, TapsFollowTransformsAndClipsAndPairUp)
{
    auto& group = root().addGroup({100, 100});
    group.setRotation(90);
    group.setScale(2);
    // Turned and doubled, the bar runs down from (100, 100) to y 200, and the clip at 30 cuts it
    // at 160.
    group.setClip(Rect{{0, -5}, {30, 10}});
    auto& bar = group.addRect({50, 10}, {}, palette::white, anchor::CenterLeft);
    bar.onTap(note("tap"));
    bar.doubleTap.listen(lifetime, [this](const Tap&) { return note("double")(), true; });

    // The first point would hit an unturned bar; the second is 45 along the bar, past the clip.
    for (const Point miss : {Point{150, 100}, Point{100, 190}})
        tap(miss);
    tap({100, 150});
    tap({100, 150});
    // After the pause a tap stands alone, and the drag of 40 that follows, though it stays on the
    // bar, is no tap.
    runtime.advance(1s);
    tap({100, 150});
    swipe({100, 110}, {100, 150});
    EXPECT_EQ(log, (Log{"tap", "tap", "double", "tap"}));
}

TEST_F(Touches, ASecondFingerCountsOnlyWithMultitouch)
{
    layer("board", true);
    finger(TouchPhase::Began, {10, 10}, 1);
    finger(TouchPhase::Began, {20, 20}, 2);
    finger(TouchPhase::Ended, {20, 20}, 2);
    EXPECT_EQ(takeLog(), Log{"board began"});
    runtime.input().setMultitouch(true);
    finger(TouchPhase::Began, {20, 20}, 2);
    EXPECT_EQ(takeLog(), Log{"board began"});
}

TEST_F(Touches, AScrollViewTakesADragFromItsButtonCoastsAndSpringsBack)
{
    auto& view = root().add<ScrollView>({.size = {320, 200}, .contentLength = 1000});
    view.content().add<Button>({.at = {160, 150}, .size = {100, 60}, .onRelease = note("released")});
    view.limitReached.listen(lifetime,
                             [this](ScrollEnd end) { log.emplace_back(end == ScrollEnd::End ? "end" : "start"); });

    tap({160, 150});
    swipe({160, 150}, {160, 50});
    const double letGoAt = view.contentPosition();
    runtime.advance(3s);
    EXPECT_LT(view.contentPosition(), letGoAt - 50);
    EXPECT_EQ(takeLog(), Log{"released"});

    view.scrollToStart();
    swipe({160, 20}, {160, 180});
    EXPECT_GT(view.contentPosition(), 0);
    runtime.advance(1s);
    EXPECT_EQ(view.contentPosition(), 0);

    // The range is 0 to -800, from 1000 of content in a view of 200. The drag of 120 alone would
    // end at -770, so the glide has to cover the rest.
    view.scrollTo(-650);
    swipe({160, 190}, {160, 70}, 3);
    runtime.advance(3s);
    EXPECT_EQ(view.contentPosition(), -800);
    EXPECT_EQ(log, (Log{"start", "end"}));
}

TEST_F(Touches, AListDrawsOnlyWhatIsInViewPinsItsHeadingAndReportsRows)
{
    std::size_t drawn = 0;
    auto& list = root().add<ListView>({.size = {320, 200}, .onRowRender = [&](const Row&) { ++drawn; }});
    list.insertRow({.height = 20, .isCategory = true});
    for (int row = 1; row < 5000; ++row)
        list.insertRow({.height = row % 2 == 0 ? 30.0 : 50.0});
    list.rowTouched.listen(lifetime, [this](const RowTouch& touch) {
        constexpr std::array phases{"press ", "release ", "tap ", "left ", "right ", "cancel "};
        log.push_back(phases.at(static_cast<std::size_t>(touch.phase)) + std::to_string(touch.index));
    });

    // Row 101 is then at the top, 50 high, and row 102 covers 50 to 80, where the tap at 60 lands.
    // The tap at 10 hits the pinned heading and reports nothing.
    list.scrollToIndex(101);
    EXPECT_LT(drawn, 20U);
    EXPECT_EQ(list.rowGroup(0)->toStage({}).y, 0);
    tap({10, 10});
    tap({10, 60});
    swipe({200, 60}, {100, 60});
    swipe({200, 160}, {200, 100});
    EXPECT_EQ(takeLog(),
              (Log{"press 102", "release 102", "tap 102", "press 102", "left 102", "press 105", "cancel 105"}));

    runtime.advance(3s);
    // The first listener still logs the press; this one then empties the list, so no release or
    // tap may follow.
    list.rowTouched.listen(lifetime, [&](const RowTouch&) { list.deleteAllRows(); });
    tap({10, 60});
    EXPECT_EQ(log.size(), 1U);
    EXPECT_EQ(list.contentPosition(), 0);
}

TEST_F(Touches, AListScrollsRatherThanTapsOnceTheFingerPassesItsSlop)
{
    // With a slop of 5, a travel of 6 either way scrolls and one of 4 taps. Going 7 across and 6
    // along scrolls only if any slant counts, and with 4 along it is still a tap, as the distance
    // across does not use up the slop.
    const struct {
        double slop;
        double travel;
        double across;
        bool anySlant;
        Log rows;
    } cases[] = {
        {tapSlop, 6, 0, false, {"tap"}}, {5, 4, 0, false, {"tap"}}, {5, 6, 0, false, {"cancel"}},
        {5, -6, 0, false, {"cancel"}},   {5, 6, 7, false, {"tap"}}, {5, 6, 7, true, {"cancel"}},
        {5, 4, 7, true, {"tap"}},
    };
    for (const auto& [slop, travel, across, anySlant, rows] : cases) {
        auto& list = root().add<ListView>({.size = {320, 200}, .dragSlop = slop, .dragsAtAnySlant = anySlant});
        for (int row = 0; row < 20; ++row)
            list.insertRow({.height = 30});
        list.rowTouched.listen(lifetime, [this](const RowTouch& touch) {
            if (touch.phase == RowPhase::Tap || touch.phase == RowPhase::Cancel)
                log.emplace_back(touch.phase == RowPhase::Tap ? "tap" : "cancel");
        });
        swipe({160, 100}, {160 + across, 100 + travel}, 2);
        runtime.advance(1s);
        EXPECT_EQ(takeLog(), rows) << slop << " " << travel << " " << across << " " << anySlant;
        list.removeSelf();
        runtime.advanceFrame();
    }
}

TEST_F(Touches, TabDoesNotReachTheFieldsUnderADialog)
{
    root().add<TextField>({.at = {100, 50}, .size = {100, 30}});
    auto& dialog = root().addGroup();
    dialog.addRect({320, 480}, {160, 240}, palette::black).blockTouches();
    auto& field = dialog.add<TextField>({.at = {100, 100}, .size = {100, 30}});
    field.focus();

    // The field below is the only other one, and the dialog's blocking rectangle puts it out of
    // reach, so the focus stays where it was.
    field.focusNext(false);

    EXPECT_TRUE(field.hasFocus());
}

TEST_F(Touches, TheWheelReportsEachEndOnceEvenWhenItStopsExactlyThere)
{
    auto& view = root().add<ScrollView>({.size = {320, 200}, .contentLength = 300});
    view.limitReached.listen(lifetime,
                             [this](ScrollEnd end) { log.emplace_back(end == ScrollEnd::End ? "end" : "start"); });
    // The range is 0 to -100: the second step lands on the end, the third pushes on, the fourth
    // returns to 0 and the fifth pushes again.
    for (const double distance : {-50, -50, -50, 100, 50})
        runtime.input().feedWheel({10, 10}, {0, distance});
    EXPECT_EQ(log, (Log{"end", "start"}));
}

TEST_F(Touches, AListThatShrinksWhileItGlidesEndsInRangeWithItsHeadingInFront)
{
    auto& list = root().add<ListView>({.size = {320, 200}});
    for (int row = 0; row < 7; ++row)
        list.insertRow({.height = 40, .isCategory = row == 0});
    list.scrollToEnd(300ms);
    // Seven rows of 40 end at -80; with six the end is -40, so the glide's target changes under
    // way.
    list.deleteRow(6);
    runtime.advance(1s);
    EXPECT_EQ(list.contentPosition(), -40);

    list.scrollTo(-10);
    list.reloadData();
    EXPECT_EQ(list.content().children().back().get(), list.rowGroup(0));
}

TEST_F(Touches, AFieldTakesTheKeyboardFiltersNumbersAndHidesSecrets)
{
    auto& pin = root().add<TextField>({.at = {100, 50}, .size = {100, 30}, .inputType = InputType::Number});
    auto& secret = root().add<TextField>({.at = {100, 100}, .size = {100, 30}, .isSecure = true});
    tap({100, 50});
    ASSERT_TRUE(pin.hasFocus());
    pin.type("1a2");
    EXPECT_EQ(pin.text(), "12");

    pin.focusNext(false);
    ASSERT_TRUE(secret.hasFocus());
    secret.type("cờ 棋");
    // One backspace takes away a whole character, though it is three bytes in UTF-8.
    secret.pressBackspace();
    EXPECT_EQ(secret.text(), "cờ ");
    EXPECT_EQ(secret.shownText().find('c'), std::string::npos);

    // Listens only now, so that Return and not the typing removes the field, from inside its own
    // event.
    secret.userInput.listen(lifetime, [&](EditPhase) { secret.removeSelf(); });
    secret.pressReturn();
    EXPECT_EQ(runtime.input().keyboardFocus(), nullptr);
}

}  // namespace
}  // namespace engine
