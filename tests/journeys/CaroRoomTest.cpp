/*
 * Plays sessions of the Caro game room through the app's scenes against the local server, checking
 * what the screen shows, what crosses the wire and what the table on the server holds. The fixture
 * signs in one user while house players take the other places; its helpers build on each other,
 * from seating to a running game. They share the match pointer to the server's record of the
 * table, so it must be set before a house player asks or plays. Many tests then lose, repeat or
 * reorder messages to check that the room's version and stones still agree with the table's.
 */
#include "core/Alert.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/Network.h"
#include "core/util/Money.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"
#include "local_server/Terms.h"
#include "local_server/caro/House.h"
#include "local_server/messages/Friends.h"
#include "scenes/BaseScene.h"
#include "scenes/Navigation.h"
#include "scenes/caro/room/Room.h"
#include "support/Journey.h"
#include "views/caro/Board.h"
#include "views/caro/ViewerFrame.h"
#include "views/dialogs/WaitingDialog.h"
#include "views/widget/ChatPopup.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

namespace {

using namespace Constants;
using namespace protocol::caro;
using base::Json;
using local_server::caro::HousePlayer;
using local_server::caro::Match;
using local_server::caro::matches;
using protocol::ServerMessage;
using rules::caro::Cell;

// Searches depth first and returns the first match: a child is tested itself before its own
// children are searched. The group passed in is not tested, only what lies below it. The result is
// a borrowed pointer into the scene tree, so it may be used only while that view stays there; null
// means that nothing of the type was found.
template <class Wanted>
const Wanted* findIn(const engine::Group& group)
{
    for (const auto& child : group.children()) {
        if (const auto* found = dynamic_cast<const Wanted*>(child.get()))
            return found;
        if (const auto* inner = dynamic_cast<const engine::Group*>(child.get()))
            if (const auto* found = findIn<Wanted>(*inner))
                return found;
    }
    return nullptr;
}

// Null when no board stands on the stage, as before a room has drawn its table. Tests that wait
// for a room to appear therefore check this before they count stones.
const views::caro::Board* boardIn(const engine::Group& group)
{
    return findIn<views::caro::Board>(group);
}

// The view may be in the tree without waiting, so finding it is not enough: both its presence and
// its state count. The chat popup below is treated in the same way.
bool showsWaiting()
{
    const auto* waiting = findIn<views::WaitingView>(engine::runtime().stage());
    return waiting && waiting->isWaiting();
}

bool showsChat()
{
    const auto* popup = findIn<views::ChatPopup>(engine::runtime().stage());
    return popup && popup->isVisible();
}

// Fixture for a room with one real user, lananh, and house players whose requests the tests make
// by hand. The language is fixed to English, so that literal texts such as "9,500" can be looked
// for.
class CaroRoom : public Journey {
protected:
    CaroRoom() : Journey({.language = core::Language::English}) {}

    // Clears plays at each lookup, so a player fetched again is still driven by the test: its
    // moves come from ask and play. The reference is to the server's own player, hence settings
    // such as acceptsInvitations take effect there.
    HousePlayer& house(const std::string& name)
    {
        auto& player = local_server::caro::house(server()).player(name);
        player.plays = false;
        return player;
    }

    // Writes the current table's id into the data, so records built without a matchId, as in play,
    // still name the right table. It reads match, which must be set by then. The data is taken by
    // value and the caller's object stays as it was.
    ServerMessage ask(HousePlayer& player, protocol::Type type, Json data = Json::object({}))
    {
        return player.ask(type, data.set("matchId", match->id.json()));
    }

    // Places a stone for the guest's side, player 2. Column and row count from 1 while the wire
    // counts from 0 with x as the row: play(guest, 2, 12) sends x 11 and y 1. The version is one
    // above the server's present one, so the previous stone must have reached the server before
    // this is called.
    ServerMessage play(HousePlayer& player, int col, int row)
    {
        return ask(player, TYPE.MAKE_A_MOVE,
                   base::toJson(MoveRecord{.player = 2, .version = match->version + 1, .x = row - 1, .y = col - 1}));
    }

    /// Lan Anh hosts 500 Ruby for five minutes, or `time`; the house's Minh Tu is her guest.
    void hostWithGuest(std::chrono::seconds time = 5min)
    {
        signIn("lananh");
        wait(4s);
        match = &matches(server()).open(account("lananh"), {.bet = 500, .time = time});
        // The room is entered with the cookie naming the table and the role, so it is set before
        // the scene is opened. Every helper and test that enters a room keeps this order.
        global().cookies.gomoku = {.matchId = match->id, .role = protocol::Role::Host};
        scenes::sceneManager().gotoScene(SCR_GOMOKU_HOST, {});
        wait(1s);
        ASSERT_TRUE(guest.sitAt(*match).succeeded());
        const auto arrival = "minhtu " + MUI.HAS_JOINED_LABEL;
        waitText(arrival);
        // Waits for the arrival notice to appear and go again, so that a test starts with it out
        // of view and a later wait for a similar notice cannot be met by this one.
        waitUntil([&] { return !shows(arrival); }, 10s);
    }

    /// Lan Anh is the seated guest of the house's open table, not yet ready.
    void guestOf(HousePlayer& host, protocol::Money bet = 0)
    {
        signIn("lananh");
        wait(4s);
        // The house may return no table, hence the check before match is used. Being void lets the
        // helpers use the fatal ASSERT macros, which return from the function they stand in.
        match = host.host({.bet = bet, .time = 5min});
        ASSERT_TRUE(match);
        global().cookies.gomoku = {.matchId = match->id, .role = protocol::Role::Guest};
        // Seats the user by writing to the server's record instead of sending a join. It has to
        // happen before the scene opens, because the room asks for the table's details on entry
        // and must find the user in the guest's seat.
        match->guest = &account("lananh");
        match->status = GAME_STATUS.WAITING;
        scenes::sceneManager().gotoScene(SCR_GOMOKU_GUEST, {});
        waitText(host.account().username);
    }

    /// The house's table with the game begun, Lan Anh its guest and the house to move.
    void guestPlaying(HousePlayer& host, protocol::Money bet = 0)
    {
        guestOf(host, bet);
        tapPicture("btn_ready.png");
        // The tap has to reach the server before the host starts, since the start is asked for
        // straight away in the next step and its success is asserted.
        waitUntil([&] { return match->status == GAME_STATUS.READY; });
        ASSERT_TRUE(ask(host, TYPE.HOST_START).succeeded());
        wait(500ms);
    }

    /// The host's table with the game begun, the host to move.
    void playing(std::chrono::seconds time = 5min)
    {
        hostWithGuest(time);
        ASSERT_TRUE(ask(guest, TYPE.GUEST_READY).succeeded());
        // The button that can be tapped appears once the guest's readiness has reached the room;
        // before that the room shows btn_start_dis.png. Waiting for the picture keeps the tap from
        // coming too early.
        waitUntil([] { return showsPicture("btn_start.png"); });
        tapPicture("btn_start.png");
        waitUntil([&] { return match->isPlaying(); });
        wait(1s);
    }

    // Static, so that waiting lambdas without a capture can call it. It counts the stones on the
    // board in view, which includes a stone still waiting for its confirmation, whereas
    // match->hostStones and match->guestStones hold what the server has accepted. It needs a board
    // on the stage.
    static int stonesShown() { return boardIn(engine::runtime().stage())->game().stoneCount(); }

    // Takes a cell as column and row, both from 1. The board is looked up at each tap because the
    // room may have built a new one since the last, and its own conversion to stage coordinates
    // finds the point to touch.
    void tapCell(Cell cell)
    {
        const auto* board = boardIn(engine::runtime().stage());
        ASSERT_TRUE(board);
        tap(board->centreOnStage(cell));
        wait(200ms);
    }

    /// The table's clocks as the server would correct them, the host to move when `isHostTurn`.
    void correctClocks(std::chrono::seconds host, std::chrono::seconds guestTime, bool isHostTurn,
                       std::chrono::seconds turnLeft)
    {
        // Sends the table's current version and not the next one, as a correction of the clocks is
        // no change at the table. It goes to the user's app only; the clocks in the server's
        // record are not touched here.
        push(GROUP.GOMOKU, TYPE.SYNC_PLAYING_TIME,
             PlayingTime{.matchId = match->id,
                         .version = match->version,
                         .hostRemainingTime = host,
                         .guestRemainingTime = guestTime,
                         .isHostTurn = isHostTurn,
                         .remainingTimeForStep = turnLeft});
    }

    /// The house's Minh Tu hosts Bao Ngoc, and has played at column 9, row 8.
    void houseGameBegun()
    {
        // Signs the user in first, though she has no place at the table yet; enterAsViewer gives
        // her one. The steps then follow the order of a game: seat, ready, start, first stone.
        // That stone has x 7 and y 8, which is column 9 and row 8 on the board.
        signIn("lananh");
        wait(4s);
        auto& host = house("minhtu");
        auto& other = house("baongoc");
        match = host.host({.bet = 0, .time = 5min});
        ASSERT_TRUE(match);
        ASSERT_TRUE(other.sitAt(*match).succeeded());
        ASSERT_TRUE(ask(other, TYPE.GUEST_READY).succeeded());
        ASSERT_TRUE(ask(host, TYPE.HOST_START).succeeded());
        ASSERT_TRUE(ask(host, TYPE.MAKE_A_MOVE,
                        base::toJson(MoveRecord{.player = 1, .version = match->version + 1, .x = 7, .y = 8}))
                        .succeeded());
    }

    /// Lan Anh opens the table as one of its viewers.
    void enterAsViewer()
    {
        // Adds the user to the server's list before the scene opens, so that the details the room
        // asks for already count her among the viewers. Without a place there the room would lead
        // back to the lobby.
        match->viewers.push_back(&account("lananh"));
        global().cookies.gomoku = {.matchId = match->id, .role = protocol::Role::Viewer};
        scenes::sceneManager().gotoScene(SCR_GOMOKU_VIEWER, {});
    }

    // Joins through the server's own handling, unlike enterAsViewer, so that the others at the
    // table are told of it. The callers check that the answer gives the role of a viewer.
    ServerMessage watch(HousePlayer& viewer)
    {
        return viewer.ask(TYPE.JOIN_MATCH, base::toJson(JoinMatch{match->id, {}, false}));
    }

    /// Forced requests for the table, whose answers build it afresh.
    std::size_t detailsAsked() const
    {
        // Tag 1 marks the forced requests; the question that a room asks on entry has no tag and
        // is not counted. Tests compare this count before and after a broadcast to tell a change
        // made in place from a rebuilt table.
        return std::ranges::count_if(sent(TYPE.GET_DETAIL_OF_MATCH),
                                     [](const protocol::Envelope& request) { return request.tag == 1; });
    }

    // Set up with the fixture, before any test body runs, so that the player already has plays
    // cleared when the first table opens. The base class is constructed earlier, which makes its
    // server available here.
    HousePlayer& guest = house("minhtu");
    // Points at the server's live record, so its version, stones and status change as requests are
    // handled. Take a copy of a value, such as the version, when a test needs the one from before
    // a move.
    Match* match = nullptr;
};

TEST_F(CaroRoom, TheHostStartsWhenTheGuestIsReadyAndSendsItsStoneOnTheWireAxes)
{
    hostWithGuest();
    EXPECT_TRUE(showsPicture("btn_start_dis.png"));
    ASSERT_TRUE(ask(guest, TYPE.GUEST_READY).succeeded());
    waitUntil([] { return showsPicture("btn_start.png"); });
    tapPicture("btn_start.png");
    waitUntil([&] { return match->isPlaying(); });
    wait(1s);

    tapCell({9, 8});
    // The cell at column 9, row 8 travels with the axes exchanged and counted from 0: x is 8 - 1 =
    // 7 and y is 9 - 1 = 8. A mix-up of the two would put the stone elsewhere on the opponent's
    // board.
    const auto move = lastSent(TYPE.MAKE_A_MOVE).data;
    EXPECT_EQ(move["x"].asInteger(), 7);
    EXPECT_EQ(move["y"].asInteger(), 8);
    EXPECT_EQ(match->hostStones.size(), 1U);
}

TEST_F(CaroRoom, AFiveWinsOnTheLosersReportAndATapBringsTheNextGame)
{
    hostWithGuest();
    ask(guest, TYPE.GUEST_READY);
    waitUntil([] { return showsPicture("btn_start.png"); });
    tapPicture("btn_start.png");
    waitUntil([&] { return match->isPlaying(); });
    wait(1s);

    // Columns on row 8 in the order of play. After four stones 5, 6, 7 and 9 stand with a gap, so
    // no five exists until the last stone at 8 closes it. The guest's answers fall on columns 2,
    // 5, 8 and 11 of row 12, too far apart to form a line.
    const int hostColumns[] = {5, 9, 6, 7, 8};
    for (int step = 0; step < 5; ++step) {
        tapCell({hostColumns[step], 8});
        // The server must hold the stone before the guest replies, as play takes its version from
        // the server's record at that moment.
        waitUntil([&] { return static_cast<int>(match->hostStones.size()) == step + 1; });
        if (step < 4) {
            ASSERT_TRUE(play(guest, 2 + step * 3, 12).succeeded());
            wait(500ms);
        }
    }
    // It falls to the loser to report a five. The user has won here, so the guest's report has to
    // be sent by hand further down before the result can come.
    EXPECT_TRUE(sent(TYPE.FINISH_MATCH).empty()) << "the winner does not report";
    wait(100ms);
    // The y axis grows downwards, so more than half the height means the lower part of the screen,
    // where the user's own side is drawn.
    EXPECT_GT(boxOfPicture("mood_happy.png").y, HEIGHT / 2) << "the winner below is happy";
    EXPECT_LT(boxOfPicture("mood_surprise.png").y, HEIGHT / 2);
    ASSERT_TRUE(ask(guest, TYPE.FINISH_MATCH, Json::object({{"version", match->version}, {"reason", GAME_DATA.NORMAL}}))
                    .succeeded());
    // Together with the next wait this frames the delay: the result must still be absent after 1.5
    // seconds and present within one second more, which leaves room around the two seconds that
    // the winning line is kept in view.
    wait(1500ms);
    EXPECT_FALSE(shows(MUI.TAP_TO_RESTART_TITLE)) << "the five stays in view for two seconds";
    waitText(MUI.TAP_TO_RESTART_TITLE, 1s);
    EXPECT_TRUE(shows(MUI.WIN_LABEL));
    EXPECT_GT(boxOfPicture("bg_game_end_win.png").y, boxOfPicture("bg_game_end_lose.png").y) << "the user's band below";
    EXPECT_TRUE(showsPicture("bg_end_caro.png"));
    EXPECT_EQ(account("lananh").money, local_server::Account::startingMoney + local_server::terms::winningsOf(500));

    tapText(MUI.TAP_TO_RESTART_TITLE);
    wait(1s);
    // While the band of the result is open its title takes no tap. It has to be closed with its
    // button first, and only then does the same title lead to the next game.
    EXPECT_TRUE(showsPicture("bg_game_end_win.png")) << "a tap on the result leads nowhere";
    tapPicture("btn_end_close.png");
    tapText(MUI.TAP_TO_RESTART_TITLE);
    wait(1s);
    EXPECT_FALSE(showsPicture("bg_game_end_win.png"));
    const auto hostWins = boxOfPicture("win_count.png", 1);
    bool showsOneWin = false;
    // The text "1" may stand in several places on the screen, so each one is tried and counts only
    // if its centre lies inside the second of the win count pictures, the host's.
    for (std::size_t i = 0; i < countText("1"); ++i)
        showsOneWin = showsOneWin || hostWins.contains(boxOfText("1", i).center());
    EXPECT_TRUE(showsOneWin) << "the host's count of games won";
    EXPECT_EQ(boardIn(engine::runtime().stage())->game().stoneCount(), 0);
}

TEST_F(CaroRoom, TheBackKeyAsksDuringAGameAndTheLeaverLoses)
{
    playing();
    press(engine::Key::Back);
    expectText(MUI.LEAVE_LABEL);
    EXPECT_EQ(scene(), SCR_GOMOKU_HOST);
    EXPECT_TRUE(sent(TYPE.LEAVE_MATCH).empty());

    // The first question is cancelled to show that asking alone sends nothing and leaves the game
    // as it is. Only the second one, answered with OK, sends the single LEAVE_MATCH.
    tapText(MUI.CANCEL_BUTTON_LABEL);
    expectNoText(MUI.LEAVE_LABEL);
    EXPECT_EQ(scene(), SCR_GOMOKU_HOST);

    press(engine::Key::Back);
    tapText(MUI.OK_BUTTON_LABEL);
    waitScene(SCR_GOMOKU_LOBBY);
    ASSERT_EQ(sent(TYPE.LEAVE_MATCH).size(), 1U);
    // The winner does not receive the loser's 500 as such but winningsOf(500), so the two balances
    // are checked against different amounts.
    EXPECT_EQ(account("lananh").money, local_server::Account::startingMoney - 500) << "the leaver loses the stake";
    EXPECT_EQ(account("minhtu").money, local_server::Account::startingMoney + local_server::terms::winningsOf(500));

    // The stake is settled once the lobby stands: its bar, and home's after it, show what is left.
    const auto left = Util::toNumberWithSymol(local_server::Account::startingMoney - 500);
    waitText(left);
    tapPicture("btn_left_arrow.png");
    waitScene(SCR_GAME_CATEGORY);
    expectText(left);
}

TEST_F(CaroRoom, ATappedBannerLeadsNobodyOutOfAGame)
{
    playing();
    console("tournament River Open");
    wait(1s);
    // The banner comes from the console command and would lead to another screen if its tap were
    // obeyed. Scene, sent messages and the server's table are all checked, because leaving would
    // cost the user the stake.
    tapText("River Open");
    wait(1s);
    EXPECT_EQ(scene(), SCR_GOMOKU_HOST);
    EXPECT_TRUE(sent(TYPE.LEAVE_MATCH).empty());
    EXPECT_TRUE(match->isPlaying());
}

TEST_F(CaroRoom, TheLoserReportsTheFiveAndReadsHisResultOnceItHasStoodInView)
{
    auto& host = house("minhtu");
    guestPlaying(host, 500);

    // The same line as in the host's winning game, now laid by the house: row 8 gives x 7, and the
    // columns become y 4, 8, 5, 6 and 7. The user answers on row 12 without making a line and so
    // is the loser who must report.
    const int hostColumns[] = {5, 9, 6, 7, 8};
    for (int step = 0; step < 5; ++step) {
        ASSERT_TRUE(ask(host, TYPE.MAKE_A_MOVE,
                        base::toJson(
                            MoveRecord{.player = 1, .version = match->version + 1, .x = 7, .y = hostColumns[step] - 1}))
                        .succeeded());
        if (step < 4) {
            wait(300ms);
            tapCell({2 + step * 3, 12});
            waitUntil([&] { return static_cast<int>(match->guestStones.size()) == step + 1; });
        }
    }
    // Nobody sends this report by hand: the user's app recognises the five on its own board and
    // reports it with the reason NORMAL. The game on the server ends only after that, which the
    // next wait awaits.
    waitUntil([this] { return !sent(TYPE.FINISH_MATCH).empty(); });
    EXPECT_EQ(lastSent(TYPE.FINISH_MATCH).data["reason"].asInteger(), GAME_DATA.NORMAL);
    waitUntil([&] { return !match->isPlaying(); });
    wait(1500ms);
    EXPECT_FALSE(shows(MUI.TAP_TO_RESTART_TITLE)) << "the five stays in view for two seconds";
    waitText(MUI.TAP_TO_RESTART_TITLE, 1s);
    EXPECT_TRUE(shows(MUI.LOSE_LABEL));
    EXPECT_TRUE(showsPicture("bg_end_caro.png"));
    EXPECT_EQ(account("lananh").money, local_server::Account::startingMoney - 500);
    EXPECT_EQ(account("minhtu").money, local_server::Account::startingMoney + local_server::terms::winningsOf(500));
}

TEST_F(CaroRoom, AGuestLeavesOnlyForItsOwnTableAndEvenUnderAnotherAlert)
{
    auto& host = house("minhtu");
    guestOf(host);

    // The push carries the id of another table, so the room has to compare ids before it acts.
    // Acting on the type alone would throw the user out of the table just entered.
    push(GROUP.GOMOKU, TYPE.HOST_LEAVE, Json::object({{"matchId", "an-older-table"}, {"username", "someone"}}));
    wait(1s);
    EXPECT_EQ(scene(), SCR_GOMOKU_GUEST) << "a late message of the last table";

    tapPicture("btn_ready.png");
    waitUntil([&] { return match->status == GAME_STATUS.READY; });
    // A phone card refused meanwhile holds the alert.
    deliver({GROUP.USER,
             TYPE.PURCHASE_RUBY_CARD,
             CODE.FAILED_REQUEST,
             {},
             {},
             {},
             protocol::Failure{.type = ERROR.INCORRECT_CARD_DATA}});
    // The alert about the card is now open and stays so. The kick that follows must still move the
    // user to the lobby and tell her why, without waiting for that alert to be dismissed.
    waitText(MUI.CARD_INVALID_LABEL);
    ASSERT_TRUE(ask(host, TYPE.KICK_GUEST).succeeded());
    waitScene(SCR_GOMOKU_LOBBY);
    expectText("lananh " + MUI.IS_KICKED_LABEL);
}

TEST_F(CaroRoom, ATapOnTheOwnBarOpensTheChatAndEachLineShowsInItsSpeakersBubble)
{
    hostWithGuest();
    ask(guest, TYPE.SEND_CHAT_MESSAGE, Json::object({{"message", "chao ban"}}));
    waitText("chao ban");
    const auto guestLine = boxOfText("chao ban");
    EXPECT_LT(guestLine.y, HEIGHT / 2) << "the guest's line hangs from the top bar";

    tapText("lananh");
    waitUntil(showsChat);
    type("hello");
    // Return both sends the line and closes the popup. The text shown afterwards is looked for
    // only once the popup has gone, so it is the bubble that is found and not the input field.
    pressReturn();
    waitUntil([this] { return !sent(TYPE.SEND_CHAT_MESSAGE).empty(); });
    const auto line = lastSent(TYPE.SEND_CHAT_MESSAGE).data;
    EXPECT_EQ(line["message"].asString(), "hello");
    EXPECT_EQ(line["matchId"], match->id.json());
    EXPECT_FALSE(showsChat());
    waitText("hello");
    EXPECT_GT(boxOfText("hello").y, HEIGHT / 2) << "the own line shows above the bottom bar";

    tapText("lananh");
    waitUntil(showsChat);
    press(engine::Key::Back);
    EXPECT_FALSE(showsChat());
    EXPECT_EQ(scene(), SCR_GOMOKU_HOST) << "the back key closes the chat first";
}

TEST_F(CaroRoom, TheHostsTapOnHisGuestFollowsUnfollowsAndKicksHim)
{
    hostWithGuest();
    // Asks the server's own state of friendships rather than the screen, so that the test waits
    // for the request to have been handled there.
    const auto follows = [this] {
        return server().state<local_server::Friends>().follows(account("lananh"), account("minhtu"));
    };
    const std::string followText = MUI.PROFILE__NUMBER_FOLLOW_BUTTON;

    tapPicture("avatar/000.png");
    waitText(followText);
    // The avatar acts as a toggle: a second tap closes the dialog that the first one opened.
    // Following or unfollowing closes it too, so it is opened afresh before each later step.
    tapPicture("avatar/000.png");
    expectNoText(followText);

    tapPicture("avatar/000.png");
    tapText(followText);
    waitUntil(follows);
    expectNoText(followText);
    tapPicture("avatar/000.png");
    tapText(MUI.PROFILE__NUMBER_UNFOLLOW_BUTTON);
    waitUntil([&] { return !follows(); });

    tapPicture("avatar/000.png");
    waitText("minhtu", 1s);
    // The fatal form stops the test here if the dialog is not open, since the kick icon tapped
    // next belongs to it.
    ASSERT_EQ(countText("minhtu"), 2U) << "the bar's name and the dialog's title";
    tapPicture("icon_kickout.png");
    waitUntil([this] { return match->guest == nullptr; });
    expectText(MUI.WAITING_FOR_GUESTS_LABEL);
}

TEST_F(CaroRoom, NoOneOpensTheUserInfoOfAPlayerInGame)
{
    hostWithGuest();
    ask(guest, TYPE.GUEST_READY);
    waitUntil([] { return showsPicture("btn_start.png"); });
    tapPicture("avatar/000.png");
    waitText(MUI.PROFILE__NUMBER_FOLLOW_BUTTON);
    tapPicture("btn_start.png");
    waitUntil([&] { return match->isPlaying(); });
    // The start closes a dialog that was already open, and the tap after it must not open a new
    // one. Both ways to the follow button are covered this way.
    expectNoText(MUI.PROFILE__NUMBER_FOLLOW_BUTTON);
    tapPicture("avatar/000.png");
    wait(500ms);
    EXPECT_FALSE(shows(MUI.PROFILE__NUMBER_FOLLOW_BUTTON));
}

TEST_F(CaroRoom, TheGuestIsRemindedEveryTenSecondsUntilReady)
{
    auto& host = house("minhtu");
    guestOf(host);
    const auto beeps = [this] { return phone().sound.timesPlayed("beep.mp3"); };
    EXPECT_EQ(beeps(), 1);
    // Makes the room refresh while the reminder runs. If each refresh started a reminder of its
    // own, more than one further beep would have sounded by the time ten seconds are over.
    push(GROUP.GOMOKU, TYPE.VIEWER_JOIN, Json::object({{"matchId", match->id.json()}, {"username", "someone"}}));
    wait(10s);
    EXPECT_EQ(beeps(), 2) << "a refresh starts no second reminder";

    tapPicture("btn_ready.png");
    waitUntil([&] { return match->status == GAME_STATUS.READY; });
    // Long enough for two more beeps at ten seconds each, so an unchanged count shows that being
    // ready stopped the reminder and did not just delay it.
    wait(21s);
    EXPECT_EQ(beeps(), 2);
}

TEST_F(CaroRoom, ASeatBroadcastAheadOfTheEntryAnswerStillDrawsTheTable)
{
    signIn("lananh");
    wait(4s);
    match = &matches(server()).open(account("lananh"), {.bet = 0, .time = 5min});
    ASSERT_TRUE(guest.sitAt(*match).succeeded());
    global().cookies.gomoku = {.matchId = match->id, .role = protocol::Role::Host};
    scenes::sceneManager().gotoScene(SCR_GOMOKU_HOST, {});
    // Arrives before the room has heard anything about the table, with a version far ahead of what
    // the entry's answer will tell. The room cannot apply it to a board that it does not have yet,
    // so it must remember to ask again.
    push(GROUP.GOMOKU, TYPE.GUEST_READY, Versioned{.matchId = match->id, .version = match->version + 5});
    waitText("minhtu");
    EXPECT_TRUE(boardIn(engine::runtime().stage()));
    const auto asked = sent(TYPE.GET_DETAIL_OF_MATCH);
    ASSERT_EQ(asked.size(), 2U) << "the entry's question, and a refresh for what came ahead of its answer";
    // The entry's question is untagged and the refresh carries tag 1. The refresh also asks for
    // the moves, because it has to be able to build a whole board.
    EXPECT_FALSE(asked[0].tag);
    EXPECT_EQ(asked[1].tag, 1);
    EXPECT_TRUE(asked[1].data["includeMoves"].asBool().value_or(false));
    press(engine::Key::Back);
    waitScene(SCR_GOMOKU_LOBBY);
}

TEST_F(CaroRoom, DetailsWithoutStonesInAGameAreAskedForAgainWithThem)
{
    playing();
    tapCell({9, 8});
    ASSERT_TRUE(play(guest, 3, 3).succeeded());
    waitUntil([] { return stonesShown() == 2; });

    // As a late tap on a result would ask, or a start that a first move overtook.
    global().network->tcpSend({GROUP.GOMOKU, TYPE.GET_DETAIL_OF_MATCH, DetailsRequest{match->id, false}, 1});
    wait(1s);
    EXPECT_EQ(stonesShown(), 2);
    // The request made by the test had includeMoves false, so a last request with true must have
    // come from the room itself. It noticed a running game without stones and asked again instead
    // of clearing the board.
    EXPECT_TRUE(lastSent(TYPE.GET_DETAIL_OF_MATCH).data["includeMoves"].asBool().value_or(false));
}

TEST_F(CaroRoom, DetailsWhoseAnswerIsLostAreAskedForAgain)
{
    signIn("lananh");
    wait(4s);
    match = &matches(server()).open(account("lananh"), {.bet = 0, .time = 5min});
    ASSERT_TRUE(guest.sitAt(*match).succeeded());
    int lost = 0;
    server().connections().loseOutgoing = [&](const std::string& username, const ServerMessage& message) {
        // Counts only the answers that are really dropped: those for this user, of this type,
        // while fewer than two are lost. The third answer goes through, so lost ends at exactly 2.
        const bool loses = username == "lananh" && message.type == TYPE.GET_DETAIL_OF_MATCH && lost < 2;
        lost += loses ? 1 : 0;
        return loses;
    };
    global().cookies.gomoku = {.matchId = match->id, .role = protocol::Role::Host};
    scenes::sceneManager().gotoScene(SCR_GOMOKU_HOST, {});
    wait(3s);
    EXPECT_FALSE(shows("minhtu"));
    waitText("minhtu", 15s);
    EXPECT_EQ(lost, 2);
    // The count is taken once the room is drawn. Fifteen quiet seconds then show that the
    // repetition stops with an answer and is not a steady poll.
    const auto asked = sent(TYPE.GET_DETAIL_OF_MATCH).size();
    wait(15s);
    EXPECT_EQ(sent(TYPE.GET_DETAIL_OF_MATCH).size(), asked) << "an answered room asks no more";
}

TEST_F(CaroRoom, AMoveWhoseSendingsAreLostGoesEveryFiveSecondsIsAppliedOnceAndReportsNoTimeUp)
{
    playing();
    // Leaves three seconds for the turn, less than the stone will need to be confirmed. The user's
    // time therefore runs out while the stone waits, and the check at the end makes sure that the
    // app does not report this as a time-up.
    correctClocks(300s, 300s, true, 3s);
    // Two sendings are lost on their way, and the confirmation of the third on its way back.
    link().loseSent(TYPE.MAKE_A_MOVE, 2);
    link().loseReceived(TYPE.MAKE_A_MOVE);
    // From this tap the sendings are due at about 0, 5, 10 and 15 seconds. The first two never
    // arrive, the third is applied but its confirmation is lost, and the fourth brings the
    // confirmation that ends the series. The waits below fall between those moments, so that each
    // check sees a settled count.
    tapCell({9, 8});
    wait(4s);
    EXPECT_EQ(sent(TYPE.MAKE_A_MOVE).size(), 1U);
    wait(2s);
    EXPECT_EQ(sent(TYPE.MAKE_A_MOVE).size(), 2U) << "sent again after five seconds";
    wait(5s);
    EXPECT_EQ(match->hostStones.size(), 1U);
    EXPECT_EQ(stonesShown(), 1) << "the stone stays while it waits";
    wait(5s);
    const auto sendings = sent(TYPE.MAKE_A_MOVE);
    ASSERT_EQ(sendings.size(), 4U);
    EXPECT_EQ(match->hostStones.size(), 1U) << "applied once";
    // Each repetition must carry the version of the first sending. A new version would make a
    // repeated stone look like another move to the server, which had already applied the third
    // one.
    for (const auto& sending : sendings)
        EXPECT_EQ(sending.data["version"], sendings[0].data["version"]);
    wait(10s);
    EXPECT_EQ(sent(TYPE.MAKE_A_MOVE).size(), 4U) << "the second confirmation ends it";
    EXPECT_EQ(stonesShown(), 1);
    for (const auto& report : sent(TYPE.FINISH_MATCH))
        EXPECT_NE(report.data["reason"].asInteger(), GAME_DATA.TIME_UP);
}

TEST_F(CaroRoom, AMoveDueWhileTheLinkWasDownGoesAsSoonAsItIsBack)
{
    playing();
    // The first sending is lost, so the stone is still unconfirmed when the link goes down. The
    // connection is set to refuse before it is cut, otherwise the app could reconnect at once.
    link().loseSent(TYPE.MAKE_A_MOVE);
    wait(2s);  // So that no sending of the period falls close to the reconnection.
    tapCell({9, 8});
    link().weather = rig::Link::Weather::Refusing;
    link().cut();
    wait(8s);
    EXPECT_EQ(sent(TYPE.MAKE_A_MOVE).size(), 1U) << "the sending due meanwhile found no socket";
    link().weather = rig::Link::Weather::Clear;
    waitUntil([&] { return match->hostStones.size() == 1; }, 40s);

    // The sending after the link came back, and the handshake that it followed.
    const auto& log = link().log();
    const auto isMove = [](const rig::Link::Crossing& crossing) {
        return crossing.toServer && crossing.type == TYPE.MAKE_A_MOVE;
    };
    // The search starts one past the first MAKE_A_MOVE, which is the lost one, and so finds the
    // repetition that reached the server.
    const auto resent = std::find_if(std::ranges::find_if(log, isMove) + 1, log.end(), isMove);
    ASSERT_NE(resent, log.end());
    const auto handshake =
        std::ranges::find_if(std::make_reverse_iterator(resent), log.rend(),
                             [](const auto& crossing) { return crossing.type == TYPE.REQUEST_TOKEN; });
    ASSERT_NE(handshake, log.rend());
    EXPECT_LT(resent->time - handshake->time, 500ms) << link().transcript(30);
}

TEST_F(CaroRoom, AfterADroppedLinkTheWaitingViewShowsAndTwoSecondsAfterReconnectingEveryStone)
{
    playing();
    tapCell({9, 8});
    ASSERT_TRUE(play(guest, 3, 3).succeeded());
    waitUntil([] { return stonesShown() == 2; });

    tapCell({13, 13});
    waitUntil([&] { return match->hostStones.size() == 2; });

    console("drop lananh");
    wait(100ms);
    EXPECT_TRUE(showsWaiting());
    // Played while the user is cut off, so no broadcast can bring it to her board. The fourth
    // stone can appear only through the table being asked for again: two of the host's and two of
    // the guest's.
    ASSERT_TRUE(play(guest, 4, 4).succeeded());
    waitUntil([] { return !showsWaiting(); }, 30s);
    // The table is asked for as the waiting view goes, not at the next correction of the clocks.
    waitUntil([] { return stonesShown() == 4; }, 1s);
}

TEST_F(CaroRoom, AViewerArrivingMidGameSeesEveryStoneZoomsAndPlacesNothing)
{
    houseGameBegun();
    ASSERT_TRUE(play(house("baongoc"), 2, 2).succeeded());
    enterAsViewer();
    // The board is looked for first because stonesShown needs one. The two stones are the house's
    // opening and the reply just made, both placed before the viewer came.
    waitUntil([] { return boardIn(engine::runtime().stage()) && stonesShown() == 2; });
    EXPECT_TRUE(findIn<views::caro::ViewerFrame>(engine::runtime().stage())) << "the frame of a viewer";

    const auto* board = boardIn(engine::runtime().stage());
    tap(board->centreOnStage({5, 5}));
    wait(500ms);
    EXPECT_TRUE(sent(TYPE.MAKE_A_MOVE).empty());
    EXPECT_EQ(stonesShown(), 2);

    const auto at = board->centreOnStage({8, 8});
    auto& input = engine::runtime().input();
    // Two fingers start 40 apart, at 20 on either side of a cell. The second then moves to 40 on
    // the right, which makes the distance 60, so the board has to grow.
    input.feedTouch(engine::TouchPhase::Began, at - engine::Point{20, 0}, 1);
    input.feedTouch(engine::TouchPhase::Began, at + engine::Point{20, 0}, 2);
    input.feedTouch(engine::TouchPhase::Moved, at + engine::Point{40, 0}, 2);
    wait(100ms);
    EXPECT_GT(boardIn(engine::runtime().stage())->scale(), 1.0);
}

TEST_F(CaroRoom, AViewerTakesAnInvitationAsAGuestAndStaysWatchingWhenTheServerSaysNo)
{
    // The name of the guest in a table's seat, or an empty string for a free one, so that a failed
    // check prints a readable name and not a pointer.
    const auto seats = [](const Match* table) { return table->guest ? table->guest->username : std::string{}; };
    auto& host = house("minhtu");
    signIn("lananh");
    wait(4s);
    match = host.host({.bet = 0, .time = 5min});
    enterAsViewer();
    waitText("minhtu");

    auto* other = house("baongoc").host({.bet = 0, .time = 5min});
    ASSERT_TRUE(other);
    // Fills the seat before the invitation arrives, so the server has to refuse the join that the
    // user sends by accepting it.
    ASSERT_TRUE(house("phaodau").sitAt(*other).succeeded());
    push(GROUP.GOMOKU, TYPE.INVITE_PLAYER,
         Invitation{.matchId = other->id, .host = {.username = "baongoc"}, .bet = 0, .time = 5min});
    tapText(MUI.OK_BUTTON_LABEL);
    waitUntil([this] { return !sent(TYPE.JOIN_MATCH).empty(); });
    EXPECT_EQ(lastSent(TYPE.JOIN_MATCH).data["matchId"], other->id.json());
    EXPECT_TRUE(lastSent(TYPE.JOIN_MATCH).data["forceGuest"].asBool().value_or(false));
    EXPECT_FALSE(lastSent(TYPE.JOIN_MATCH).tag) << "the viewer's join is untagged";

    // Somebody took the seat first.
    waitText(MUI.CANNOT_JOIN_TABLE);
    wait(1s);
    // The refusal must undo the step towards the other table: the user still watches the first
    // one, the cookie points to it again and its details are asked for anew.
    EXPECT_EQ(scene(), SCR_GOMOKU_VIEWER);
    EXPECT_EQ(global().cookies.gomoku.matchId, match->id) << "the cookie names the watched table again";
    EXPECT_EQ(lastSent(TYPE.GET_DETAIL_OF_MATCH).data["matchId"], match->id.json());

    const Invitation again{.matchId = other->id, .host = {.username = "baongoc"}, .bet = 0, .time = 5min};
    push(GROUP.GOMOKU, TYPE.INVITE_ALL_PLAYERS, again);
    tapText(MUI.DONT_DISTURB_BUTTON_LABEL);
    // With the half second after the push this stays below 600 seconds, so the invitation has to
    // be kept silent. The 20 seconds that follow pass the ten minutes, and the next invitation is
    // shown again.
    wait(590s);
    push(GROUP.GOMOKU, TYPE.INVITE_PLAYER, again);
    wait(500ms);
    EXPECT_FALSE(shows(MUI.NOT_NOW_BUTTON_LABEL)) << "not disturbed for ten minutes";
    wait(20s);
    auto* free = house("namcao").host({.bet = 0, .time = 5min});
    ASSERT_TRUE(free);
    push(GROUP.GOMOKU, TYPE.INVITE_PLAYER,
         Invitation{.matchId = free->id, .host = {.username = "namcao"}, .bet = 0, .time = 5min});
    tapText(MUI.OK_BUTTON_LABEL);
    waitScene(SCR_GOMOKU_GUEST);
    waitText("namcao");
    wait(1s);
    // Taking the seat also gives up the place as a viewer. That leave must name the watched table,
    // otherwise it would empty the seat that was just taken.
    EXPECT_EQ(seats(free), "lananh") << "the leave of the watched table keeps the new seat";
    EXPECT_TRUE(match->viewers.empty());
    EXPECT_EQ(seats(other), "phaodau");
}

TEST_F(CaroRoom, AViewerKeepsHisPlaceOverDetailsWithoutViewersAndInTheSeatOfHisOwnTable)
{
    signIn("lananh");
    wait(4s);
    match = house("minhtu").host({.bet = 0, .time = 5min});
    ASSERT_TRUE(match);
    enterAsViewer();
    waitText("minhtu");
    global().network->tcpSend({GROUP.GOMOKU, TYPE.GET_DETAIL_OF_MATCH, DetailsRequest{match->id, true}, 1});
    wait(500ms);
    auto answer = link().received(TYPE.GET_DETAIL_OF_MATCH).back();
    auto details = answer.dataAs<MatchDetails>();
    // Takes a real answer and removes its viewer list, which is not the same as an empty list. An
    // empty one would say that the user is no longer there, a missing one says nothing about it.
    details.viewers.reset();
    answer.data = base::toJson(details);
    deliver(answer);
    wait(1s);
    EXPECT_EQ(scene(), SCR_GOMOKU_VIEWER) << "details without a viewer list tell nothing of him";

    const Invitation invitation{.matchId = match->id, .host = {.username = "minhtu"}, .bet = 0, .time = 5min};
    // Keeps the join from the server, so that the test can give the answer itself: success, but
    // with the role of a viewer instead of the guest's seat that was asked for.
    server().loseIncoming = [](const local_server::Received& received) {
        return received.envelope.type == TYPE.JOIN_MATCH;
    };
    push(GROUP.GOMOKU, TYPE.INVITE_PLAYER, invitation);
    tapText(MUI.OK_BUTTON_LABEL);
    wait(500ms);
    deliver({GROUP.GOMOKU,
             TYPE.JOIN_MATCH,
             CODE.SUCCESSFUL_REQUEST,
             {},
             {},
             base::toJson(JoinAnswer{protocol::Role::Viewer})});
    wait(1s);
    // The joined table and the watched one are the same. The usual leave of the old table would
    // here take away the only place that the user has.
    EXPECT_TRUE(sent(TYPE.LEAVE_MATCH).empty()) << "a viewer's seat at the watched table is the one he has";
    EXPECT_EQ(scene(), SCR_GOMOKU_VIEWER);
    EXPECT_EQ(std::ranges::count(match->viewers, &account("lananh")), 1);
    tapText(MUI.DISMISS_BUTTON_LABEL);
    // Lets joins through again; without this the second invitation could not be answered by the
    // server.
    server().loseIncoming = {};

    push(GROUP.GOMOKU, TYPE.INVITE_PLAYER, invitation);
    tapText(MUI.OK_BUTTON_LABEL);
    waitScene(SCR_GOMOKU_GUEST);
    wait(1s);
    // Compares addresses, since the server's table refers to its accounts by pointer. The user has
    // moved from viewer to guest at one table, and leaving the old place must not clear the new
    // one.
    EXPECT_EQ(match->guest, &account("lananh")) << "the seat at the watched table is kept";
    EXPECT_TRUE(shows("minhtu"));
}

TEST_F(CaroRoom, TheHostInvitesFromThePanelAndReadsTheTermsAndViewersOnTheirToggles)
{
    signIn("lananh");
    wait(4s);
    auto& invitee = house("baongoc");
    // The house player takes the seat by itself when invited, so the test sends no join for it and
    // just waits for the server to show it as guest.
    invitee.acceptsInvitations = true;
    match = &matches(server()).open(account("lananh"), {.bet = 500, .time = 5min, .password = "4821"});
    global().cookies.gomoku = {.matchId = match->id, .role = protocol::Role::Host};
    scenes::sceneManager().gotoScene(SCR_GOMOKU_HOST, {});
    wait(1s);

    tapPicture("btn_invite.png");
    waitText("baongoc");
    tapText("baongoc");
    EXPECT_EQ(lastSent(TYPE.INVITE_PLAYER).data["username"].asString(), "baongoc");
    EXPECT_EQ(lastSent(TYPE.INVITE_PLAYER).data["matchId"], match->id.json());
    waitUntil([&] { return match->guest == &invitee.account(); }, 10s);
    waitText("baongoc " + MUI.HAS_JOINED_LABEL);

    tapPicture("btn_caro_info.png");
    EXPECT_TRUE(shows("4821")) << "the strip shows the password";
    // The button's picture changes with the strip: btn_caro_info_hl.png stands while it is open,
    // so that is the one to tap for closing it.
    tapPicture("btn_caro_info_hl.png");
    EXPECT_FALSE(shows("4821"));

    local_server::caro::house(server()).player("phaodau");
    match->viewers.push_back(&account("phaodau"));
    // The viewer was written straight into the server's list, which tells nobody. This push is
    // what makes the room learn of the arrival.
    push(GROUP.GOMOKU, TYPE.VIEWER_JOIN, Json::object({{"matchId", match->id.json()}, {"username", "phaodau"}}));
    ASSERT_TRUE(ask(invitee, TYPE.GUEST_READY).succeeded());
    waitUntil([] { return showsPicture("btn_start.png"); });
    wait(5s);
    tapPicture("btn_start.png");
    waitUntil([&] { return match->isPlaying(); });
    wait(1s);
    tapPicture("btn_viewer.png");
    waitText("phaodau");
}

TEST_F(CaroRoom, AResultByTimeShowsAtOnce)
{
    playing();
    push(GROUP.GOMOKU, TYPE.FINISH_MATCH,
         Finished{.matchId = match->id, .winner = {"lananh"}, .reason = GAME_DATA.TIME_UP, .version = match->version});
    // Far shorter than the two seconds that a winning line is kept in view, so a result held back
    // by the same delay would fail here.
    wait(100ms);
    EXPECT_TRUE(shows(MUI.TAP_TO_RESTART_TITLE)) << "no five to keep in view";
}

TEST_F(CaroRoom, AScreenWithoutTheUsersPlaceLeadsBackToTheLobby)
{
    signIn("lananh");
    wait(4s);
    auto& host = house("minhtu");
    match = host.host({.bet = 0, .time = 5min});
    ASSERT_TRUE(match);
    // The user is at the table, but not in the seat of the screen: the table's details are his to read.
    for (const auto* screen : {SCR_GOMOKU_GUEST, SCR_GOMOKU_VIEWER}) {
        SCOPED_TRACE(screen);
        const bool asGuest = screen == SCR_GOMOKU_GUEST;
        // Both places are cleared at the start of each pass, so that the one given in the first
        // pass does not stand beside that of the second. The user then gets the place that does
        // not fit the screen.
        match->viewers.clear();
        match->guest = nullptr;
        if (asGuest)
            match->viewers.push_back(&account("lananh"));
        else
            match->guest = &account("lananh");
        global().cookies.gomoku = {.matchId = match->id,
                                   .role = asGuest ? protocol::Role::Guest : protocol::Role::Viewer};
        // Sent messages add up over both passes. Taking the count before the screen opens makes
        // the wait below look for exactly one new leave.
        const auto leaves = sent(TYPE.LEAVE_MATCH).size();
        scenes::sceneManager().gotoScene(screen, {});
        waitUntil([&] { return sent(TYPE.LEAVE_MATCH).size() == leaves + 1; });
        waitScene(SCR_GOMOKU_LOBBY);
        EXPECT_FALSE(shows(MUI.DISMISS_BUTTON_LABEL)) << "without an alert";
    }
}

}  // namespace

namespace {

TEST_F(CaroRoom, SeatBroadcastsChangeTheTableInPlaceAndAWaitingStoneStays)
{
    hostWithGuest();
    const auto* board = boardIn(engine::runtime().stage());
    tapPicture("btn_caro_info.png");
    const auto asked = detailsAsked();
    auto& viewer = house("baongoc");
    ASSERT_EQ(watch(viewer).dataAs<JoinAnswer>().role, protocol::Role::Viewer);
    waitText("baongoc " + MUI.HAS_JOINED_LABEL);
    ASSERT_TRUE(ask(guest, TYPE.GUEST_READY).succeeded());
    waitUntil([] { return showsPicture("btn_start.png"); });
    EXPECT_TRUE(showsPicture("btn_caro_info_hl.png")) << "the open strip stays open";
    // The pointer is compared as an identity only: the same address means that the room kept its
    // board and changed the table in place. The unchanged number of forced requests says the same
    // from the side of the wire.
    EXPECT_EQ(boardIn(engine::runtime().stage()), board);
    EXPECT_EQ(detailsAsked(), asked);
    tapPicture("btn_caro_info_hl.png");

    tapPicture("btn_start.png");
    waitUntil([&] { return match->isPlaying(); });
    wait(500ms);
    EXPECT_EQ(boardIn(engine::runtime().stage()), board) << "the game begins on the board in view";
    ask(viewer, TYPE.LEAVE_MATCH);
    waitText("baongoc " + MUI.LEFT_LABEL);
    // While the user is muted, what she sends does not reach the table and broadcasts do not reach
    // her. The stone's first sending is lost that way, and its repetition five seconds later falls
    // within the six-second wait below.
    console("mute lananh");
    tapCell({9, 8});
    console("unmute lananh");
    ASSERT_EQ(watch(house("phaodau")).dataAs<JoinAnswer>().role, protocol::Role::Viewer);
    waitText("phaodau " + MUI.HAS_JOINED_LABEL);
    EXPECT_EQ(stonesShown(), 1) << "the stone waits for its confirmation";
    waitUntil([&] { return match->hostStones.size() == 1; }, 6s);
    EXPECT_EQ(detailsAsked(), asked);
}

/// Here the guest's departure is lost, and the next arrival and departure each skip a change: each is told all the
/// same, and a copy that comes again is not told again.
TEST_F(CaroRoom, AnArrivalOrDepartureThatSkipsAChangeIsToldOnce)
{
    hostWithGuest();
    auto& viewer = house("baongoc");
    ASSERT_EQ(watch(viewer).dataAs<JoinAnswer>().role, protocol::Role::Viewer);
    waitText("baongoc " + MUI.HAS_JOINED_LABEL);

    console("mute lananh");
    ask(guest, TYPE.LEAVE_MATCH);
    console("unmute lananh");
    auto& next = house("phaodau");
    ASSERT_TRUE(next.sitAt(*match).succeeded());
    const auto arrival = "phaodau " + MUI.HAS_JOINED_LABEL;
    waitText(arrival);
    // Kept for delivery after the first notice has gone, so that a notice seen later could come
    // only from the copy.
    const ServerMessage copy = link().received(TYPE.GUEST_JOIN).back();
    waitUntil([&] { return !shows(arrival); }, 10s);
    deliver(copy);
    wait(1s);
    EXPECT_FALSE(shows(arrival));

    console("mute lananh");
    // The guest's readiness is lost for the user, so the viewer's departure that follows is more
    // than one version ahead. Its notice must be shown all the same, and the start button shows
    // that the missed change was caught up with.
    ASSERT_TRUE(ask(next, TYPE.GUEST_READY).succeeded());
    console("unmute lananh");
    ask(viewer, TYPE.LEAVE_MATCH);
    waitText("baongoc " + MUI.LEFT_LABEL);
    waitUntil([] { return showsPicture("btn_start.png"); });
}

/// The host takes the version of his guest's departure, so that a viewer leaving right after it changes the table in
/// place, and the seat empties only once the host has had time to read who left.
TEST_F(CaroRoom, AViewerLeavingJustAfterTheGuestLeavesTheHostTheTimeToReadIt)
{
    hostWithGuest();
    auto& viewer = house("baongoc");
    ASSERT_EQ(watch(viewer).dataAs<JoinAnswer>().role, protocol::Role::Viewer);
    waitText("baongoc " + MUI.HAS_JOINED_LABEL);
    const auto asked = detailsAsked();
    ask(guest, TYPE.LEAVE_MATCH);
    ask(viewer, TYPE.LEAVE_MATCH);
    wait(1s);
    // Both departures have been applied by now without a forced request, and the guest's name
    // still stands. The refresh that empties the seat has to come within the three seconds after
    // this.
    EXPECT_EQ(detailsAsked(), asked);
    EXPECT_TRUE(shows("minhtu"));
    waitUntil([&] { return detailsAsked() > asked; }, 3s);
}

/// Forced details that the user's stone on its way has overtaken leave it on the board; once the table refuses the
/// stone, details without it rebuild the board and the next stone goes out with the table's next version.
TEST_F(CaroRoom, AStoneOnItsWayOutlivesOlderDetailsUntilTheTableRefusesIt)
{
    playing();
    global().network->tcpSend({GROUP.GOMOKU, TYPE.GET_DETAIL_OF_MATCH, DetailsRequest{match->id, true}, 1});
    wait(500ms);
    ServerMessage before = link().received(TYPE.GET_DETAIL_OF_MATCH).back();
    ASSERT_EQ(before.tag, 1);

    console("mute lananh");
    tapCell({9, 8});
    // The same table, told a moment later.
    before.data.set("remainingTimeForStep", 40);
    deliver(before);
    wait(200ms);
    EXPECT_EQ(stonesShown(), 1);
    console("unmute lananh");
    waitUntil([&] { return match->hostStones.size() == 1; }, 6s);
    ASSERT_TRUE(play(guest, 3, 3).succeeded());
    waitUntil([] { return stonesShown() == 2; });

    console("mute lananh");
    tapCell({13, 13});
    // Refuses the stone while its real sending is lost, so the server's table never held it. The
    // board has to fall from three stones back to the two that the server knows.
    deliver({GROUP.GOMOKU,
             TYPE.MAKE_A_MOVE,
             CODE.FAILED_REQUEST,
             {},
             {},
             {},
             protocol::Failure{ERROR.VERSION_OUT_OF_DATE}});
    console("unmute lananh");
    waitUntil([] { return stonesShown() == 2; }, 10s);
    // Longer than the five seconds between sendings, so a stone still kept for repetition would
    // have gone out in this time.
    wait(6s);
    EXPECT_EQ(match->hostStones.size(), 1U) << "a refused stone is not sent again";

    // Copied before the tap, because the accepted stone raises match->version. The sending must
    // carry the version after this one, whatever the refused stone had used.
    const int version = match->version;
    tapCell({12, 12});
    EXPECT_EQ(lastSent(TYPE.MAKE_A_MOVE).data["version"].asInteger(), version + 1);
    EXPECT_EQ(match->hostStones.size(), 2U);
}

/// The link may bring a change at the table again, or late: the room does not go back to it.
TEST_F(CaroRoom, ALateSeatBroadcastTakesNoVersionBack)
{
    playing();
    const int started = match->version;
    tapCell({9, 8});
    ASSERT_TRUE(play(guest, 3, 3).succeeded());
    waitUntil([] { return stonesShown() == 2; });

    // Both broadcasts are older than the two stones on the board. Had the room gone back to the
    // version of the start, its next stone would carry started + 1; with the two stones counted it
    // carries started + 3.
    push(GROUP.GOMOKU, TYPE.GUEST_READY, Versioned{.matchId = match->id, .version = started - 1});
    push(GROUP.GOMOKU, TYPE.HOST_START, Versioned{.matchId = match->id, .version = started});
    wait(200ms);
    tapCell({13, 13});
    EXPECT_EQ(lastSent(TYPE.MAKE_A_MOVE).data["version"].asInteger(), started + 3);
    EXPECT_EQ(match->hostStones.size(), 2U);
}

TEST_F(CaroRoom, ATableAtTheLastVersionTakesNoStoneAndIsAskedForAgain)
{
    playing();
    // A stone carries the table's version plus one, and above the largest int there is no such
    // number. The room has to take the tap without sending a stone and ask for the table instead.
    match->version = std::numeric_limits<int>::max();
    const auto asked = sent(TYPE.GET_DETAIL_OF_MATCH).size();
    push(GROUP.GOMOKU, TYPE.GUEST_READY, Versioned{.matchId = match->id, .version = match->version});
    waitUntil([&] { return sent(TYPE.GET_DETAIL_OF_MATCH).size() > asked; });
    wait(500ms);
    tapCell({9, 8});
    waitUntil([&] { return sent(TYPE.GET_DETAIL_OF_MATCH).size() > asked + 1; });
    EXPECT_TRUE(sent(TYPE.MAKE_A_MOVE).empty());
    EXPECT_TRUE(match->hostStones.empty());
}

TEST_F(CaroRoom, ALateConfirmationOfAnEarlierStoneLeavesTheNextOneOnItsWay)
{
    playing();
    tapCell({9, 8});
    const ServerMessage confirmation = link().received(TYPE.MAKE_A_MOVE).back();
    ASSERT_TRUE(confirmation.succeeded());
    ASSERT_TRUE(play(guest, 3, 3).succeeded());
    waitUntil([] { return stonesShown() == 2; });

    console("mute lananh");
    tapCell({13, 13});
    // Confirms the first stone a second time while the next one waits unsent. If the room took it
    // for the new stone, it would stop repeating it and the server would stay at one host stone.
    deliver(confirmation);
    console("unmute lananh");
    waitUntil([&] { return match->hostStones.size() == 2; }, 6s);
}

/// The mover's answer may say no more than that a stone has arrived: it confirms the one on its way.
TEST_F(CaroRoom, AnAcknowledgementThatNamesNoStoneConfirmsTheOneOnItsWay)
{
    playing();
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"no data", {}}, {"the table alone", {"matchId"}}, {"no version", {"matchId", "x", "y"}}};
    int stones = 0;
    for (const int col : {9, 13, 2}) {
        // Two stones are added in each pass, so stones runs through 0, 2 and 4 and picks cases 0,
        // 1 and 2. Each case lists the fields of the sent stone that the acknowledgement repeats.
        const auto& [what, kept] = cases[stones / 2];
        SCOPED_TRACE(what);
        // The real confirmation is dropped, so that the crafted one is all the room gets to hear.
        // Waiting six seconds afterwards passes the moment of the next sending and shows that it
        // was accepted.
        link().loseReceived(TYPE.MAKE_A_MOVE);
        tapCell({col, 8});
        const auto sendings = sent(TYPE.MAKE_A_MOVE).size();
        const Json stone = lastSent(TYPE.MAKE_A_MOVE).data;
        Json acknowledgement;
        for (const auto& key : kept)
            acknowledgement.set(key, stone[key]);
        deliver({GROUP.GOMOKU, TYPE.MAKE_A_MOVE, CODE.SUCCESSFUL_REQUEST, {}, {}, acknowledgement});
        wait(6s);
        EXPECT_EQ(sent(TYPE.MAKE_A_MOVE).size(), sendings) << "not sent again";
        ASSERT_TRUE(play(guest, col, 12).succeeded());
        stones += 2;
        waitUntil([&] { return stonesShown() == stones; });
    }
}

/// Here the end of the game was lost, and with it the news of the balances.
TEST_F(CaroRoom, ASeatBroadcastThatSkipsAChangeAsksForTheTable)
{
    playing();
    tapCell({9, 8});
    console("mute lananh");
    matches(server()).endGame(*match, true, GAME_DATA.NORMAL);
    console("unmute lananh");
    ASSERT_TRUE(ask(guest, TYPE.GUEST_READY).succeeded());
    // The balance after a lost stake of 500. Its own news was missed while the user was muted, so
    // the text can appear only after the room has asked for the table.
    waitText("9,500");
    EXPECT_TRUE(showsPicture("btn_start.png"));
    EXPECT_EQ(stonesShown(), 1) << "the stones of the last game stay until the next";
}

/// A start that meets the last game's stones asks for the table; the first stone of the new game waits for it.
TEST_F(CaroRoom, AStartOnAnOldBoardPlacesNoStoneBeforeTheTableIsBuiltAfresh)
{
    auto& host = house("minhtu");
    guestOf(host);
    tapPicture("btn_ready.png");
    waitUntil([&] { return match->status == GAME_STATUS.READY; });
    ASSERT_TRUE(ask(host, TYPE.HOST_START).succeeded());
    ASSERT_TRUE(ask(host, TYPE.MAKE_A_MOVE,
                    base::toJson(MoveRecord{.player = 1, .version = match->version + 1, .x = 2, .y = 2}))
                    .succeeded());
    waitUntil([] { return stonesShown() == 1; });

    console("mute lananh");
    const int version = match->version;
    // This start and the stone after it are pushed to the room alone; the server's table keeps its
    // single stone and version. The room must hold the new stone back until it has fresh details,
    // and these then show the one stone that the server has.
    push(GROUP.GOMOKU, TYPE.HOST_START, Versioned{.matchId = match->id, .version = version + 1});
    push(GROUP.GOMOKU, TYPE.MAKE_A_MOVE,
         MoveRecord{.player = 1, .version = version + 2, .x = 9, .y = 9, .matchId = match->id, .isHostTurn = false});
    wait(500ms);
    EXPECT_EQ(stonesShown(), 1);
    console("unmute lananh");
    wait(7s);
    EXPECT_EQ(stonesShown(), 1) << "the table as the server has it";
    EXPECT_EQ(boardIn(engine::runtime().stage())->game().stoneCount(), static_cast<int>(match->hostStones.size()));
}

TEST_F(CaroRoom, TheResultStaysInViewWhenTheGuestIsReadyAgain)
{
    playing();
    push(GROUP.GOMOKU, TYPE.FINISH_MATCH,
         Finished{.matchId = match->id, .winner = {"lananh"}, .reason = GAME_DATA.TIME_UP, .version = match->version});
    waitText(MUI.TAP_TO_RESTART_TITLE);
    // The next versions in order, as a table preparing its next game would send them. They are to
    // be applied behind the result without closing it.
    push(GROUP.GOMOKU, TYPE.GUEST_READY, Versioned{.matchId = match->id, .version = match->version + 1});
    push(GROUP.GOMOKU, TYPE.VIEWER_LEAVE,
         Json::object({{"matchId", match->id.json()}, {"username", "phaodau"}, {"version", match->version + 2}}));
    wait(1s);
    EXPECT_TRUE(shows(MUI.TAP_TO_RESTART_TITLE));
}

TEST_F(CaroRoom, NeverDeclinesEveryRestartQuestionOfTheGameAndAnOpenQuestionMeetsNoOther)
{
    playing();
    const auto restart = "caro-restart " + std::to_string(match->number);
    const auto answers = [this] { return sent(TYPE.REQUEST_TO_RESTART_MATCH); };
    console(restart);
    // Answers this question with a refusal and makes the app give the same answer by itself to
    // later ones in this game, as the second question below shows.
    tapText(MUI.NEVER_BUTTON_LABEL);
    ASSERT_EQ(answers().size(), 1U);
    EXPECT_EQ(answers()[0].data["allow"].asBool(), false);

    tapCell({9, 8});
    ASSERT_TRUE(play(guest, 3, 3).succeeded());
    waitUntil([] { return stonesShown() == 2; });
    console(restart);
    waitUntil([&] { return answers().size() == 2; });
    EXPECT_EQ(answers()[1].data["allow"].asBool(), false);
    EXPECT_EQ(answers()[1].data["key"].asString(), "restart-2") << "the question's own key";
    EXPECT_FALSE(shows(MUI.NEVER_BUTTON_LABEL));

    // The game is over: the user is asked again.
    push(GROUP.GOMOKU, TYPE.FINISH_MATCH,
         Finished{.matchId = match->id, .winner = {"lananh"}, .reason = GAME_DATA.TIME_UP, .version = match->version});
    console(restart);
    waitText(MUI.NEVER_BUTTON_LABEL);
    // A fourth question while the third is still open. It is dropped without an answer, so the
    // reply by NO must carry the key of the third, restart-3.
    console(restart);
    wait(500ms);
    EXPECT_EQ(answers().size(), 2U) << "a question that meets an open one is not answered";
    tapText(MUI.NO_BUTTON_LABEL);
    ASSERT_EQ(answers().size(), 3U);
    EXPECT_EQ(answers()[2].data["key"].asString(), "restart-3");
}

TEST_F(CaroRoom, ATurnLastsNoLongerThanTheMoversWholeTime)
{
    playing();
    // Gives the guest eight seconds in all although the turn would allow 50. Once the user's stone
    // passes the turn on, the dial has to start from the smaller of the two limits. The second
    // half does the same for the host, with six seconds.
    correctClocks(280s, 8s, true, 50s);
    tapCell({9, 8});
    ASSERT_EQ(match->hostStones.size(), 1U);
    EXPECT_TRUE(showsPicture("timer/timer_2.png")) << "eight of sixty seconds";

    correctClocks(6s, 280s, false, 50s);
    ASSERT_TRUE(play(guest, 3, 3).succeeded());
    wait(100ms);
    EXPECT_TRUE(showsPicture("timer/timer_1.png")) << "six of sixty seconds";
}

TEST_F(CaroRoom, ARefusedStoneIsReportedWithTheVersionThatItMet)
{
    playing();
    tapCell({9, 8});
    ASSERT_EQ(match->hostStones.size(), 1U);
    const int version = match->version;
    // Names the cell where the user's stone already stands, so the room has to refuse it. The
    // stone claims version + 1, while the report must give the version that the room held when it
    // came.
    push(GROUP.GOMOKU, TYPE.MAKE_A_MOVE,
         MoveRecord{.player = 2, .version = version + 1, .x = 7, .y = 8, .matchId = match->id, .isHostTurn = true});
    EXPECT_EQ(lastSent(TYPE.VERIFY_INVALID_MOVE).data["version"].asInteger(), version);
}

TEST_F(CaroRoom, AnOwnTimeUpShowsItsResultAtOnce)
{
    // Ten seconds for the whole game and no stone from the user, so her own clock ends it. The
    // reason to show it at once is that no winning line needs to be seen first.
    playing(10s);
    waitUntil([this] { return !sent(TYPE.FINISH_MATCH).empty(); }, 15s);
    EXPECT_EQ(lastSent(TYPE.FINISH_MATCH).data["reason"].asInteger(), GAME_DATA.TIME_UP);
    waitUntil([&] { return !match->isPlaying(); });
    wait(300ms);
    EXPECT_TRUE(shows(MUI.TAP_TO_RESTART_TITLE));
    EXPECT_TRUE(showsPicture("bg_end_timesup.png"));
}

TEST_F(CaroRoom, AViewerReadsWhoWasKickedAndWhoLeftInAlerts)
{
    signIn("lananh");
    wait(4s);
    auto& host = house("minhtu");
    match = host.host({.bet = 0, .time = 5min});
    ASSERT_TRUE(match);
    ASSERT_TRUE(house("baongoc").sitAt(*match).succeeded());
    enterAsViewer();
    waitText("baongoc");
    EXPECT_EQ(phone().sound.music, "gomoku_background.mp3");
    EXPECT_TRUE(phone().device.keptAwake);
    const auto* room = scenes::caro::roomOf(dynamic_cast<scenes::BaseScene*>(scenes::sceneManager().screen()));
    ASSERT_TRUE(room);
    EXPECT_TRUE(findIn<views::caro::ViewerFrame>(room->borderLayer)) << "the frame lies over the chat";

    ASSERT_TRUE(ask(host, TYPE.KICK_GUEST).succeeded());
    waitText("baongoc " + MUI.IS_KICKED_LABEL);
    tapText(MUI.DISMISS_BUTTON_LABEL);
    // The name goes with the alert and with the seat, so its absence shows that the room has
    // emptied the seat after the kick.
    waitUntil([] { return !shows("baongoc"); });

    ask(host, TYPE.LEAVE_MATCH);
    waitText("minhtu " + MUI.LEFT_LABEL);
    wait(1s);
    EXPECT_EQ(scene(), SCR_GOMOKU_VIEWER) << "until the alert is dismissed";
    tapText(MUI.DISMISS_BUTTON_LABEL);
    waitScene(SCR_GOMOKU_LOBBY);
    // The screen is kept awake for the room only; leaving it must give this up again.
    EXPECT_FALSE(phone().device.keptAwake);
}

TEST_F(CaroRoom, TheDetailsOfAnotherTableAreNotShown)
{
    hostWithGuest();
    auto* other = house("baongoc").host({.bet = 0, .time = 5min});
    ASSERT_TRUE(other);
    ASSERT_TRUE(house("phaodau").sitAt(*other).succeeded());
    // Makes the user a viewer of the other table too, so that the server answers her request for
    // it. The room then has to notice that the id is not its own.
    other->viewers.push_back(&account("lananh"));
    global().network->tcpSend({GROUP.GOMOKU, TYPE.GET_DETAIL_OF_MATCH, DetailsRequest{other->id, true}, 1});
    wait(1s);
    EXPECT_FALSE(shows("phaodau"));
    EXPECT_TRUE(shows("minhtu"));
}

TEST_F(CaroRoom, ALateCopyOfForcedDetailsDoesNotTakeTheBoardBack)
{
    playing();
    tapCell({9, 8});
    ASSERT_TRUE(play(guest, 3, 3).succeeded());
    waitUntil([] { return stonesShown() == 2; });
    const auto refresh = [this] {
        global().network->tcpSend({GROUP.GOMOKU, TYPE.GET_DETAIL_OF_MATCH, DetailsRequest{match->id, true}, 1});
        wait(500ms);
    };
    refresh();
    // A picture of the table with two stones. It is delivered again after a later one with four,
    // and applying it would take both the board and the version back.
    const auto early = link().received(TYPE.GET_DETAIL_OF_MATCH).back();
    ASSERT_EQ(early.tag, 1);

    tapCell({13, 13});
    ASSERT_TRUE(play(guest, 4, 4).succeeded());
    waitUntil([] { return stonesShown() == 4; });
    refresh();
    deliver(early);
    wait(500ms);
    EXPECT_EQ(stonesShown(), 4) << "the two stones of either side after the copy was made";
    tapCell({12, 12});
    // Two stones were accepted earlier, so the third shows that the version sent was the current
    // one; one taken from the old copy would have been refused.
    EXPECT_EQ(match->hostStones.size(), 3U) << "the user's next stone carries the table's version";
}

TEST_F(CaroRoom, AnEndOfGameThatComesAgainShowsItsResultOnce)
{
    auto& host = house("minhtu");
    guestPlaying(host);
    // The host lets his time for the first move run out.
    waitText(MUI.TAP_TO_RESTART_TITLE, 70s);
    // The number of times the end sound was played serves as a count of results shown, which also
    // catches one that was closed and opened again.
    const auto endings = [this] { return phone().sound.timesPlayed("check.mp3"); };
    ASSERT_EQ(endings(), 1);
    const auto finished = link().received(TYPE.FINISH_MATCH).back();

    deliver(finished);
    wait(500ms);
    EXPECT_EQ(endings(), 1) << "a copy while the result shows";
    tapPicture("btn_end_close.png");
    tapText(MUI.TAP_TO_RESTART_TITLE);
    waitUntil([] { return !shows(MUI.TAP_TO_RESTART_TITLE); });
    deliver(finished);
    wait(500ms);
    EXPECT_FALSE(shows(MUI.TAP_TO_RESTART_TITLE)) << "a copy over the next table";
    EXPECT_EQ(endings(), 1);
}

TEST_F(CaroRoom, AResultStaysOverDetailsOfTheSamePlayersAndGoesWithTheGuest)
{
    playing();
    tapCell({9, 8});
    // The guest lets his time run out.
    waitText(MUI.TAP_TO_RESTART_TITLE, 70s);
    EXPECT_TRUE(shows(MUI.WIN_LABEL));

    const auto asked = detailsAsked();
    console("drop lananh");
    // After the reconnection the room asks for the table, whose game is over. These details must
    // not close the result, as long as both players are still seated.
    waitUntil([&] { return detailsAsked() > asked; }, 30s);
    wait(1s);
    EXPECT_TRUE(shows(MUI.WIN_LABEL)) << "the table waits for the same players";

    ask(guest, TYPE.LEAVE_MATCH);
    waitText(MUI.WAITING_FOR_GUESTS_LABEL, 5s);
    EXPECT_FALSE(shows(MUI.WIN_LABEL));
}

TEST_F(CaroRoom, AStoneOnTheLastFreeCellDrawsAndTheTableWaitsForTheGuestAgain)
{
    auto& host = house("minhtu");
    guestPlaying(host, 500);

    local_server::caro::fillAllButCentre(*match);
    // The next time report shows the room behind.
    waitUntil([] { return stonesShown() == rules::caro::cellCount - 1; }, 10s);

    // Taken before the move, since accepting the stone raises match->version. The user's report of
    // the draw has to name the version of that last stone. It lies at x 7 and y 7, the centre left
    // free by the filling above.
    const int filled = match->version + 1;
    ASSERT_TRUE(ask(host, TYPE.MAKE_A_MOVE, base::toJson(MoveRecord{.player = 1, .version = filled, .x = 7, .y = 7}))
                    .succeeded());
    // The user's report ends the game, not the server's patience.
    waitText(MUI.DRAW_GAME_RESTART_MESSAGE, 1s);
    EXPECT_EQ(lastSent(TYPE.VERIFY_DRAW_MATCH).data["version"].asInteger(), filled);
    waitUntil([] { return stonesShown() == 0; });
    EXPECT_TRUE(showsPicture("btn_ready.png")) << "the guest is asked to be ready for the next game";
    EXPECT_FALSE(shows(MUI.TAP_TO_RESTART_TITLE)) << "a draw has no result to show";
    // A draw moves no money: with a stake of 500 both accounts still hold what they started with.
    EXPECT_EQ(account("lananh").money, local_server::Account::startingMoney);
    EXPECT_EQ(account("minhtu").money, local_server::Account::startingMoney);
}

TEST_F(CaroRoom, AViewerSeesTheHostLoseByLeavingMidGameAndStaysUntilTheTableIsAskedFor)
{
    houseGameBegun();
    enterAsViewer();
    waitUntil([] { return boardIn(engine::runtime().stage()) && stonesShown() == 1; });

    ask(house("minhtu"), TYPE.LEAVE_MATCH);
    waitText(MUI.TAP_TO_RESTART_TITLE);
    EXPECT_TRUE(shows(MUI.LOSE_LABEL)) << "the host, below, has lost";
    EXPECT_FALSE(shows("minhtu " + MUI.LEFT_LABEL)) << "a game was played: no alert";
    EXPECT_EQ(scene(), SCR_GOMOKU_VIEWER);
    EXPECT_EQ(stonesShown(), 1);

    tapPicture("btn_end_close.png");
    tapText(MUI.TAP_TO_RESTART_TITLE);
    // Closing the result makes the room ask for the table, which ended with its host's departure.
    // Only now does the viewer learn that it is gone, and dismissing the alert leads to the lobby.
    waitText(MUI.GOMOKU_MATCH_UNAVAILABLE_LABEL);
    tapText(MUI.DISMISS_BUTTON_LABEL);
    waitScene(SCR_GOMOKU_LOBBY);
}

}  // namespace
