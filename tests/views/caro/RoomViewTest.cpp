/*
 * Checks the caro room around the board: seats, buttons, panels, the result, the clock warning and
 * the chat bubbles. Most room tests go through open(), which fills both seats, sets the status and
 * then starts collecting RoomEvents; they tap pictures by file name and compare the events in
 * order. What a player sees depends on his role and the status together, so both are chosen when
 * the room is opened. The bubble tests need no room and place ChatBubbles on a blank screen, where
 * mostly positions and elapsed time matter.
 */
#include "views/caro/RoomView.h"

#include "core/Application.h"
#include "core/Constants.h"
#include "support/Reports.h"
#include "support/ViewTest.h"
#include "views/Controls.h"
#include "views/caro/Board.h"
#include "views/caro/ChatBubbles.h"

#include <algorithm>

namespace views::caro {
namespace {

using Constants::GAME_STATUS;
using protocol::Role;
using protocol::caro::Player;
using Events = std::vector<RoomEvent>;

class CaroRoomView : public ViewTest {
protected:
    CaroRoomView() : ViewTest({.language = core::Language::English}) {}

    // Pass std::nullopt as top for an empty opposite seat. The collector is attached last, so what
    // the set-up calls may report does not show up in events(). A second call replaces the
    // collector, and reports of the earlier view can no longer be read.
    RoomView& open(Role role, protocol::GameStatus status, std::optional<Player> top = Player{.username = "songma"})
    {
        auto& view = blankScreen().add<RoomView>(role);
        view.updateTopView(top, 0);
        view.updateBottomView(Player{.username = "lananh", .remainingTime = 300s}, 0);
        view.updateStatus(status);
        reports_ = std::make_unique<Reports<RoomEvent>>(view.gomokuBoardEvent);
        return view;
    }

    // Hands over what has come since the last call, so an expectation covers just the taps made
    // after the previous one.
    Events events() { return reports_->take(); }

private:
    std::unique_ptr<Reports<RoomEvent>> reports_;
};

TEST_F(CaroRoomView, EachSeatShowsWhatTheOtherSideIsToDoAndWhatItMayDo)
{
    struct Case {
        Role role;
        protocol::GameStatus status;
        const char* indicator;  ///< Nothing when hidden.
        const char* button;
    };
    // The indicator and the button change over together: a host at WAITING sees stt_ready.png
    // beside a disabled start, and at READY the dimmed indicator beside a live start. The viewer's
    // row has the same pictures as the host's at READY, but his tap must report nothing.
    const Case cases[]{
        {Role::Host, GAME_STATUS.NEW, nullptr, "btn_start_dis.png"},
        {Role::Host, GAME_STATUS.WAITING, "stt_ready.png", "btn_start_dis.png"},
        {Role::Host, GAME_STATUS.READY, "stt_ready_dis.png", "btn_start.png"},
        {Role::Guest, GAME_STATUS.WAITING, "stt_start_dis.png", "btn_ready.png"},
        {Role::Guest, GAME_STATUS.READY, "stt_start.png", "btn_ready_dis.png"},
        {Role::Viewer, GAME_STATUS.READY, "stt_ready_dis.png", "btn_start.png"},
    };
    for (const auto& [role, status, indicator, button] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(role) << " in " << static_cast<int>(status));
        open(role, status, status == GAME_STATUS.NEW ? std::nullopt : std::optional(Player{.username = "songma"}));
        // The four pictures are checked one by one, so a second indicator left showing would fail.
        // The null test has to come first, since a string_view cannot be compared with a null
        // pointer.
        for (const char* stt : {"stt_ready.png", "stt_ready_dis.png", "stt_start.png", "stt_start_dis.png"})
            EXPECT_EQ(showsPicture(stt), indicator && std::string_view(stt) == indicator) << stt;
        EXPECT_EQ(showsPicture("btn_invite.png"), status == GAME_STATUS.NEW);
        tapPicture(button);
        // A button acts when its picture is not a "_dis" one and the user has a seat:
        // btn_ready.png counts one event for the guest, btn_start.png one for the host but none
        // for the viewer.
        const bool mayAct = std::string_view(button).find("_dis") == std::string_view::npos && role != Role::Viewer;
        const auto acted = std::ranges::count_if(events(), [](const RoomEvent& event) {
            return std::holds_alternative<Start>(event) || std::holds_alternative<Ready>(event);
        });
        EXPECT_EQ(acted, mayAct ? 1 : 0);
    }
}

TEST_F(CaroRoomView, OnePanelToggleAtATimeAndEachResetReportsItsPanelClosed)
{
    open(Role::Host, GAME_STATUS.PLAYING);
    tapPicture("btn_caro_info.png");
    // Opening the second panel first reports the other as closed, so a listener that follows the
    // events in order has at most one of these panels open.
    tapPicture("btn_viewer.png");
    EXPECT_EQ(events(), (Events{ShowMatchInfo{true}, ShowMatchInfo{false}, ShowViewerList{true}}));
    // An active toggle shows its "_hl" picture, so it has to be looked up by that name to be
    // tapped again.
    tapPicture("btn_viewer_hl.png");
    EXPECT_EQ(events(), (Events{ShowViewerList{false}}));

    auto& lone = open(Role::Host, GAME_STATUS.NEW, std::nullopt);
    tapPicture("btn_invite.png");
    EXPECT_EQ(events(), (Events{ShowInviteList{true}}));
    // Nothing is tapped here: leaving NEW is enough to reset the invite toggle and to report its
    // panel closed.
    lone.updateStatus(GAME_STATUS.WAITING);
    EXPECT_EQ(events(), (Events{ShowInviteList{false}})) << "a guest has come: the invitations close";
    EXPECT_FALSE(showsPicture("btn_invite_hl.png"));
}

TEST_F(CaroRoomView, AnInviteeIsInvitedOnceUntilTheListIsReplaced)
{
    auto& view = open(Role::Host, GAME_STATUS.NEW, std::nullopt);
    view.updateInviteList({{.username = "phaodau"}});
    EXPECT_FALSE(view.showsInviteeList()) << "no list without its panel";

    tapPicture("btn_invite.png");
    // Showing the list twice must not stack two of them, and the update that follows replaces the
    // earlier names: one background and one phaodau are counted.
    view.showInviteeList();
    view.showInviteeList();
    view.updateInviteList({{.username = "phaodau", .money = 1'500, .level = 7}, {.username = "songma"}});
    EXPECT_EQ(countPictures("bg_viewer.png"), 1U);
    EXPECT_EQ(countText("phaodau"), 1U);
    EXPECT_EQ(countText("1,500"), 1U);
    // Drops the ShowInviteList report of the toggle tap, so that the next comparison holds
    // invitations only.
    std::ignore = events();

    tapText("songma");
    tapText("songma");
    EXPECT_EQ(events(), (Events{Invite{"songma"}}));
    // The mark that songma has been invited belongs to the list, not to the name: with a new list
    // the same name can be invited once more.
    view.updateInviteList({{.username = "songma"}});
    tapText("songma");
    EXPECT_EQ(events(), (Events{Invite{"songma"}}));

    tapPicture("btn_invite_all.png");
    EXPECT_EQ(events(), (Events{InviteAll{}, ShowInviteList{false}})) << "the invite toggle is reset with it";
    EXPECT_FALSE(showsPicture("btn_invite_all_hl.png"));
}

TEST_F(CaroRoomView, TheResultTakesTouchesUntilClosedAndThenEachTapAsksForTheNextGame)
{
    auto& view = open(Role::Host, GAME_STATUS.PLAYING);
    // The number is padded to three digits, 7 to 007, and the time is shown in minutes, 90s as
    // 1.5.
    view.showInfo({.number = 7, .bet = 500, .time = 90s, .password = "4821"});
    EXPECT_TRUE(shows("007"));
    EXPECT_TRUE(shows("4821"));
    EXPECT_TRUE(shows("1.5 " + MUI.TIME_VALUE_LABEL));
    view.showViewerList({{.username = "phaodau"}});
    view.showInviteeList();

    // The second result comes while the first is up and must not replace it: +900 can only stem
    // from the first call, as the second one brings 0.
    view.showFinishGame(false, GAME_DATA.NORMAL, 900);
    view.showFinishGame(true, GAME_DATA.TIME_UP, 0);
    // The result closes the match info and the viewer list but leaves the invitee list open.
    EXPECT_FALSE(view.showsInfo());
    EXPECT_FALSE(view.showsViewerList());
    EXPECT_TRUE(view.showsInviteeList());
    EXPECT_EQ(countPictures("bg_game_end_win.png"), 1U);
    EXPECT_LT(boxOfPicture("bg_game_end_win.png").y, boxOfPicture("bg_game_end_lose.png").y) << "the top player won";
    EXPECT_TRUE(showsPicture("bg_end_caro.png"));
    EXPECT_TRUE(shows("+900"));
    std::ignore = events();

    // Measured before closing, so that the same spot can be tapped in both states: nothing is
    // reported while the result is up, and a RestartMatch comes once it is closed.
    const auto band = boxOfPicture("bg_game_end_win.png");
    tap(band.center());
    EXPECT_EQ(events(), Events{});
    tapPicture("btn_end_close.png");
    EXPECT_EQ(events(), Events{});
    tap(band.center());
    tap(boxOfText(MUI.TAP_TO_RESTART_TITLE).center());
    EXPECT_EQ(events(), (Events{RestartMatch{}, RestartMatch{}}));
}

TEST_F(CaroRoomView, TheWarningBlinksOnlyForTheUserAndGoesOutWithHisClock)
{
    auto& view = open(Role::Guest, GAME_STATUS.PLAYING);
    // The second value is the user's own clock. After 1.6 seconds 10.4 of his 12 are left and no
    // warning shows; after 3.6 seconds 8.4 are left and it does. As the picture blinks, changing a
    // wait can also land on a moment when it is dark.
    view.adjustTimer(300s, 12s);
    view.runClock(true, 180s);
    wait(1600ms);
    EXPECT_FALSE(showsPicture("timeout_clock.png"));
    wait(2s);
    EXPECT_TRUE(showsPicture("timeout_clock.png"));
    view.stopBottomTimer();
    EXPECT_FALSE(showsPicture("timeout_clock.png")) << "a stopped clock warns no more";

    auto& watched = open(Role::Viewer, GAME_STATUS.PLAYING);
    // With 5 seconds at the start and 3 gone the clock is well inside the range that warned the
    // guest, so the missing picture is due to the viewer's role.
    watched.adjustTimer(300s, 5s);
    watched.runClock(true, 180s);
    wait(3s);
    EXPECT_FALSE(showsPicture("timeout_clock.png"));
}

// A plain TEST, because each screen size needs a rig of its own, launched inside the loop.
TEST(CaroTable, TheBoardsPaperLiesBetweenTheBarsOnEachScreen)
{
    for (const engine::Size screen : {engine::Size{320, 480}, engine::Size{320, 568}}) {
        rig::Rig run(rig::launch<core::Application>, {.screenSize = screen});
        auto& room = run.blankScreen();
        room.add<Board>(Board::Options{});
        room.add<RoomView>(Role::Host);
        const auto paper = run.boxOfPicture("caro/table.png");
        const auto top = run.boxOfPicture("bg_blackBar3.png", 0);
        const auto bottom = run.boxOfPicture("bg_blackBar3.png", 1);
        // Both bars use the same picture and the test does not rely on which comes first. The
        // smaller bottom() belongs to the upper bar and the larger y to the lower one: with bars
        // at 0 to 50 and 430 to 480 the paper must lie within 50 to 430.
        EXPECT_GE(paper.y, std::min(top.bottom(), bottom.bottom())) << screen.height;
        EXPECT_LE(paper.bottom(), std::max(top.y, bottom.y)) << screen.height;
        EXPECT_EQ(run.takeProblems(), std::vector<std::string>());
    }
}

TEST_F(CaroRoomView, TheViewersBubbleHangsFromTheTopBarsRightEndOrUnderTheTopPlayersOne)
{
    auto& screen = blankScreen();
    // The two arguments of ChatBubbles are the heights of the bars, 50 and 400. Here the upper one
    // is turned into a stage position; the lower lies 350 further down, hence bar + 350 for the
    // bottom bubble.
    const double bar = screen.toStage({0, 50}).y;
    auto& bubbles = screen.add<ChatBubbles>(50, 400);
    bubbles.showViewerMsg("phaodau: hay quá");
    bubbles.showBottomMsg("cảm ơn");
    wait(100ms);
    const auto viewers = boxOfPicture("bg_chat_viewer.png");
    EXPECT_EQ(viewers.y, bar);
    EXPECT_GT(viewers.right(), WIDTH - 10) << "under the viewers' toggle";
    EXPECT_EQ(boxOfPicture("bg_chat_bottom.png").bottom(), bar + 350);
    // Lets both bubbles go, so that the next part starts with the top bar free.
    wait(5s);

    bubbles.showTopMsg("xin chào");
    bubbles.showViewerMsg("songma: chúc may mắn");
    wait(100ms);
    const auto top = boxOfPicture("bg_chat_top.png");
    EXPECT_EQ(top.y, bar);
    EXPECT_LT(top.x, 10) << "by the avatar";
    EXPECT_GT(boxOfPicture("bg_chat_viewer.png").y, top.bottom()) << "neither hides the other";
    // Kept while both bubbles are up: this is where the viewers' bubble must return to in each
    // round below.
    const double below = boxOfPicture("bg_chat_viewer.png").y;
    wait(5s);

    // In a steady exchange each line outlives the start of the other: the one that finds the bar free takes it.
    for (int line = 0; line < 6; ++line) {
        SCOPED_TRACE(line);
        const bool isTop = line % 2 == 0;
        isTop ? bubbles.showTopMsg("đến lượt") : bubbles.showViewerMsg("songma: hay");
        wait(100ms);
        EXPECT_EQ(boxOfPicture(isTop ? "bg_chat_top.png" : "bg_chat_viewer.png").y, isTop ? bar : below);
        wait(2400ms);
    }
}

TEST_F(CaroRoomView, ALongLineWrapsAndItsBubbleGrowsAwayFromItsBar)
{
    auto& screen = blankScreen();
    const double bar = screen.toStage({0, 50}).y;
    auto& bubbles = screen.add<ChatBubbles>(50, 400);
    // This line has no spaces, so it can wrap only between characters, while the Vietnamese one
    // can break at its spaces.
    const std::string top = "这步棋走得太妙了，我完全没有想到你会弃车，佩服佩服！";
    const std::string bottom = "Cảm ơn bạn, ván sau mình sẽ đi trước cho công bằng nhé";
    bubbles.showTopMsg(top);
    bubbles.showBottomMsg(bottom);
    bubbles.showViewerMsg("nguyenthilan: Ván này hay quá, hai bên đều chơi rất chắc tay");
    wait(100ms);
    for (const auto& [line, picture] : {std::pair{top, "bg_chat_top.png"}, {bottom, "bg_chat_bottom.png"}}) {
        const auto bubble = boxOfPicture(picture);
        const auto text = boxOfText(line);
        EXPECT_GT(bubble.height, 40) << line;
        EXPECT_TRUE(text.y >= bubble.y && text.bottom() <= bubble.bottom()) << line;
    }
    // The edge at the bar stays where it is for a short line too, so the extra height goes towards
    // the middle of the screen.
    EXPECT_EQ(boxOfPicture("bg_chat_top.png").y, bar);
    EXPECT_EQ(boxOfPicture("bg_chat_bottom.png").bottom(), bar + 350);
    EXPECT_GT(boxOfPicture("bg_chat_viewer.png").y, boxOfPicture("bg_chat_top.png").bottom());
}

TEST_F(CaroRoomView, ALineThatComesWhileTheBubbleLingersShowsAtOnce)
{
    auto& bubbles = blankScreen().add<ChatBubbles>(50, 400);
    bubbles.showTopMsg("xin chào");
    wait(2500ms);
    // Asserted because the rest means nothing unless the first line is still up when the second
    // one comes.
    ASSERT_TRUE(shows("xin chào"));
    bubbles.showTopMsg("chơi nhé");
    frame();
    EXPECT_TRUE(shows("chơi nhé"));
    // The time runs anew from the second line: it still shows after 3.9 seconds and is gone after
    // 4.1. Had the clock of the first line gone on, it would have vanished about 2.5 seconds
    // sooner.
    wait(3900ms);
    EXPECT_TRUE(shows("chơi nhé")) << "a second, then the linger";
    wait(200ms);
    EXPECT_FALSE(shows("chơi nhé"));
}

}  // namespace
}  // namespace views::caro
