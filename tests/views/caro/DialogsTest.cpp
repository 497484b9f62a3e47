/*
 * Works the dialogs of a caro table by touch and checks what each reports through its dialogEvent.
 * A test puts a fresh dialog on a blank screen, hooks a Reports collector to its event, taps
 * labels by their text and then takes what was collected. The create dialog is given its stakes
 * and times from the global cookies, so they are filled before it opens. The last two tests also
 * watch what lies behind: which touches a dialog or a waiting view keeps from the things under it.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "support/Reports.h"
#include "support/ViewTest.h"
#include "views/Controls.h"
#include "views/TableTexts.h"
#include "views/caro/RestartConfirmDialog.h"
#include "views/caro/UserInfoDialog.h"
#include "views/caro/lobby/CreateGomokuDialog.h"
#include "views/dialogs/WaitingDialog.h"

#include <gmock/gmock.h>

namespace views::caro {
namespace {

namespace GAME_ID = Constants::GAME_ID;
using protocol::caro::CreateMatch;

class CaroDialogs : public ViewTest {
protected:
    CaroDialogs() : ViewTest({.language = core::Language::English}) {}
};

TEST_F(CaroDialogs, TheCreateDialogOffersTheCaroListsAndReportsTheTerms)
{
    // Zero comes first in the stakes on purpose: an untouched dialog reports the first entry,
    // which the locked table below relies on when it expects a bet of 0.
    global().cookies.gameSettings[GAME_ID::GOMOKU] = {.bet = {0, 500, 2'000}, .time = {180s, 600s}};
    const auto open = [&] {
        return std::make_unique<Reports<std::optional<CreateMatch>>>(
            blankScreen().add<CreateGomokuDialog>(global().cookies.gameSettings[GAME_ID::GOMOKU]).dialogEvent);
    };

    auto reports = open();
    // Two taps in each list show that the later choice replaces the earlier one: 0 then 2K reports
    // 2000, and 180s then 600s reports 600.
    tapText("0");
    tapText("2K");
    tapText(gameTimeText(180s));
    tapText(gameTimeText(600s));
    tapText(MUI.CREATE_TABLE_BUTTON_LABEL);
    const CreateMatch terms = reports->take().at(0).value();
    // The whole JSON is compared, so a password key in the terms of an unlocked table would fail
    // here too.
    EXPECT_EQ(base::toJson(terms), base::Json::parse(R"({"bet": 2000, "time": 600})").value());

    reports = open();
    tapText(MUI.CREATE_PASSWORD_LABEL);
    tapText(MUI.CREATE_TABLE_BUTTON_LABEL);
    const auto locked = reports->take().at(0).value();
    // The regex has to match the whole string, so the password is exactly four digits. Its value
    // is not fixed, which is why the JSON is compared with the field itself.
    EXPECT_THAT(locked.password.value(), testing::MatchesRegex("[0-9]{4}"));
    EXPECT_EQ(base::toJson(locked)["password"], base::Json(*locked.password));
    EXPECT_EQ(locked.bet, 0);

    reports = open();
    tapText(MUI.CANCEL_BUTTON_LABEL);
    // Cancelling is reported as one empty optional, not as silence.
    EXPECT_EQ(reports->take(), (std::vector<std::optional<CreateMatch>>{std::nullopt}));

    reports = std::make_unique<Reports<std::optional<CreateMatch>>>(
        blankScreen().add<CreateGomokuDialog>(std::nullopt).dialogEvent);
    tapText(MUI.CREATE_TABLE_BUTTON_LABEL);
    EXPECT_EQ(reports->take().at(0)->bet, 500) << "the lists that every game has at first";
}

TEST_F(CaroDialogs, TheRestartQuestionNamesTheRequesterAndReportsEachAnswer)
{
    using Event = RestartConfirmDialog::Event;
    const std::pair<const std::string&, Event> answers[]{
        {MUI.YES_BUTTON_LABEL, Event::Accept},
        {MUI.NO_BUTTON_LABEL, Event::Decline},
        {MUI.NEVER_BUTTON_LABEL, Event::Never},
    };
    for (const auto& [button, event] : answers) {
        auto& dialog = blankScreen().add<RestartConfirmDialog>("hoangminh");
        // A collector for each round has heard only its own dialog, so comparing with a
        // one-element vector also rules out a second report.
        Reports reports(dialog.dialogEvent);
        EXPECT_TRUE(shows("hoangminh " + MUI.WANT_TO_RESTART_LABEL));
        tapText(button);
        EXPECT_EQ(reports.take(), std::vector{event}) << button;
    }
}

TEST_F(CaroDialogs, TheUserInfoDialogOffersAKickToTheOpponentWhileTheTableAllowsIt)
{
    using Type = UserInfoDialog::Event::Type;
    using Constants::GAME_STATUS;
    // A kick needs both an opponent and a game that is not being played. The third row differs
    // from the second only in its status, the fourth only in isOpponent.
    const struct {
        protocol::GameStatus status;
        bool isOpponent;
        bool offersKick;
    } cases[]{
        {GAME_STATUS.WAITING, true, true},
        {GAME_STATUS.READY, true, true},
        {GAME_STATUS.PLAYING, true, false},
        {GAME_STATUS.READY, false, false},
    };
    const std::string kick = "Remove from the table";
    for (const auto& [status, isOpponent, offersKick] : cases) {
        auto& dialog = blankScreen().add<UserInfoDialog>(
            UserInfoDialog::Options{.status = status, .isOpponent = isOpponent, .username = "lananh", .at = {80, 60}});
        Reports reports(dialog.dialogEvent);
        EXPECT_EQ(shows(kick), offersKick) << static_cast<int>(status);
        if (offersKick)
            tapText(kick);
        tapText(MUI.PROFILE__NUMBER_FOLLOW_BUTTON);
        tapText(MUI.PROFILE__NUMBER_UNFOLLOW_BUTTON);

        std::vector<Type> types;
        for (const auto& event : reports.take()) {
            EXPECT_EQ(event.username, "lananh");
            types.push_back(event.type);
        }
        // The kick is tapped before the other two, so it goes to the front: an opponent at READY
        // gives KickOut, Follow, Unfollow, and one at PLAYING just Follow, Unfollow.
        std::vector<Type> expected{Type::Follow, Type::Unfollow};
        if (offersKick)
            expected.insert(expected.begin(), Type::KickOut);
        EXPECT_EQ(types, expected);
    }
}

TEST_F(CaroDialogs, TheUserInfoDialogTakesEveryTouchOnItself)
{
    auto& screen = blankScreen();
    int behind = 0;
    // Added before the dialog, so it lies behind it over the full stage. Counting only the steps
    // that begin a touch makes a drag weigh no more than a tap.
    screen.addRect({Constants::WIDTH, Constants::HEIGHT}, {}, palette::jade, anchor::TopLeft)
        .touch.listen(screen.lifetime(), [&](const Touch& step) {
            behind += step.began() ? 1 : 0;
            return true;
        });
    auto& dialog = screen.add<UserInfoDialog>(
        UserInfoDialog::Options{.status = Constants::GAME_STATUS.WAITING, .username = "lananh", .at = {160, 60}});
    Reports reports(dialog.dialogEvent);

    const Rect name = boxOfText("lananh");
    const Rect box = dialog.stageBounds();
    // None of these three touches hits a button: the single report expected below comes from the
    // follow tap alone. They must still not fall through to the rectangle.
    tap(name.center());
    tap({box.x + 3, name.center().y});
    drag({box.x + 10, name.center().y}, {box.right() - 10, name.center().y});
    tapText(MUI.PROFILE__NUMBER_FOLLOW_BUTTON);
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(reports.take().size(), 1U);

    // Ten below the dialog's edge the touch does arrive, which proves that the zero above is not
    // due to a rectangle that hears nothing.
    tap({box.center().x, box.bottom() + 10});
    EXPECT_EQ(behind, 1) << "beside it";
}

TEST_F(CaroDialogs, TheWaitingViewShowsFromStartToStop)
{
    auto& screen = blankScreen();
    int taps = 0;
    const Point button =
        screen.add<Button>({.at = {160, 200}, .size = {80, 40}, .onRelease = [&] { ++taps; }}).toStage({});
    auto& waiting = screen.add<WaitingView>();

    waiting.stop();
    tap(button);
    EXPECT_EQ(taps, 1) << "a stop without a start does nothing";

    // Starts are not counted: two of them show one icon, and the single stop below is enough to
    // let touches reach the button again.
    waiting.start();
    waiting.start();
    EXPECT_EQ(countPictures("icon_loading.png"), 1U);
    tap(button);
    EXPECT_EQ(taps, 1);

    waiting.stop();
    EXPECT_FALSE(waiting.isWaiting());
    tap(button);
    EXPECT_EQ(taps, 2);
}

}  // namespace
}  // namespace views::caro
