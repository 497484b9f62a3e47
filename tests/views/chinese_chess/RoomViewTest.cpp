/*
 * Plays a chess room through taps, swipes and passing time, and compares the pictures, texts,
 * requests and events that follow. A test first changes the fixture's table, then calls open(),
 * which clears the screen, builds a board with the room's view over it and fills in players and
 * status. Events gather in one list until heard() takes them, so each check covers what happened
 * since the last call. As open() starts afresh, one test can run through a whole list of tables.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "drive/Sight.h"
#include "engine/Runtime.h"
#include "support/ViewTest.h"
#include "views/chinese_chess/Board.h"
#include "views/chinese_chess/Objects.h"
#include "views/chinese_chess/View.h"

#include <algorithm>

namespace views::chess {
namespace {

using namespace Constants;
using base::Json;
using engine::Point;
using protocol::chess::TableDetails;
using rules::Seat;
using rules::chess::Kind;
using Util::MenuRow;
using Events = std::vector<RoomEvent>;

/// A board and its view, built as a room builds them.
class ChessRoomView : public ViewTest {
protected:
    ChessRoomView()
    {
        // The table id and password set here come back in the requests that the tests compare.
        signIn();
        global().cookies.chineseChess = {.tableId = protocol::Id("t1"), .password = "1975"};
        global().cookies.gameSettings[GAME_ID::CHINESE_CHESS].maxSetNumber = 5;
        table = {.id = protocol::Id("t1"), .bet = 5'000, .time = 600s};
        table.host = {"lananh", "007", 128'400, 9, 600s};
        table.guest = {"minhkhoi", "014", 2'750'000, 23, 600s};
    }

    View& open(protocol::GameStatus status, Role role = HOST_ROLE, View::Setup setup = {})
    {
        // The former room goes first and its events after it, so nothing it reports while closing
        // is counted for the new one. A View reference from an earlier call must not be used after
        // this.
        view().clear();
        events.clear();
        auto& content = view().addGroup(view().toLocal(onScreen(0, 0))).addGroup();
        const auto start = rules::chess::startingSetup(rules::chess::Variant::Normal);
        // The board is added before the view, so the view lies over it and gets the touches first.
        board = content.add<Board>(*global().network,
                                   Board::Options{true, role, false, protocol::chess::toWire(start.pawns)});
        board->start();

        setup.gameData = table;
        setup.role = role;
        auto& room = newChineseChessView(content, setup);
        room.chineseChessEvent.listen(content.lifetime(), [this](const RoomEvent& event) { events.push_back(event); });
        // The user's own side is at the bottom. A viewer sees the room as the host does, with the
        // guest on top.
        room.updateTopView(role == GUEST_ROLE ? *table.host : *table.guest);
        room.updateBottomView(role == GUEST_ROLE ? *table.guest : *table.host);
        room.updateStatus(status);
        return room;
    }

    /// What was reported since the last call, without the touches on the finish layer.
    Events heard()
    {
        // Tests that care about the touch on the finish layer read events directly, and must do so
        // before calling this, since the erased entries are gone for good.
        std::erase(events, RoomEvent(RoomAction::CloseFinishDialog));
        return std::exchange(events, {});
    }

    void slideTo(View& room, Position position)
    {
        // POSITION_CENTER needs no call, as open() leaves the panels there. The wait lets the
        // slide end, and clearing drops the ShowInfo that opening the left panel reports.
        if (position == POSITION_LEFT)
            room.panels().showLeftView();
        else if (position == POSITION_RIGHT)
            room.panels().showRightView();
        wait(200ms);
        events.clear();
    }

    // Turns a point of the room's own coordinates into one on the stage, which is what taps and
    // drags take.
    static Point onScreen(double x, double y) { return {x + ORIGIN_X, y + ORIGIN_Y}; }

    TableDetails table;
    base::Handle<Board> board;
    Events events;
};

TEST_F(ChessRoomView, EachRoleGetsTheButtonOfTheStatus)
{
    table.setNumber = 3;
    table.bet = 0;
    table.time = 90s;
    // The viewer's row expects no event because joining goes straight to the server; the request
    // is checked after the loop.
    const struct {
        Role role;
        protocol::GameStatus status;
        std::string button;
        Events events;
    } cases[] = {{HOST_ROLE, GAME_STATUS.NEW, MUI.INVITE_BUTTON_LABEL, {RoomAction::ShowInviteList}},
                 {HOST_ROLE, GAME_STATUS.READY, "Start (3 games × 0 Ruby, 1.5 min)", {RoomAction::Start}},
                 {GUEST_ROLE, GAME_STATUS.WAITING, "Ready (3 games × 0 Ruby, 1.5 min)", {RoomAction::Ready}},
                 {VIEWER_ROLE, GAME_STATUS.NEW, MUI.JOIN_BUTTON_LABEL, {}}};

    for (const auto& each : cases) {
        SCOPED_TRACE(each.button);
        auto& room = open(each.status, each.role);
        EXPECT_FALSE(shows("10:00"));
        tapText(each.button);
        EXPECT_EQ(heard(), each.events);

        room.panels().showMainView();
        room.updateStatus(GAME_STATUS.PLAYING);
        wait(200ms);
        EXPECT_FALSE(showsPicture("btn_orange.png") || shows(MUI.WARNING_MULTISET_GAME_LABEL));
        // Both players have 600 s left, so the text appears once for each, and only from the
        // moment the game is being played.
        EXPECT_EQ(countText("10:00"), 2U);
    }
    EXPECT_EQ(lastSent(TYPE.USER_JOINS_CHINESE_CHESS_TABLE_AS_GUEST).data,
              Json::object({{"tableId", "t1"}, {"password", "1975"}}));
}

TEST_F(ChessRoomView, TimeIsUpOnlyForPlayersAndNotByTheOpponentsTurnClock)
{
    table.timeForOneStep = 16s;
    table.host->remainingTime = table.guest->remainingTime = 20s;
    const Events once{RoomAction::TimeUp};

    // The opponent's 16 s for a move run out within the first 19 s without a report. Only the end
    // of his 20 s in all, within the next 5 s, counts.
    open(GAME_STATUS.PLAYING).clocks().startTopTimer();
    wait(19s);
    EXPECT_EQ(heard(), Events{});
    wait(5s);
    EXPECT_EQ(heard(), once);

    // For the user's own side both limits count: the 16 s for the move are reported by 18 s, and
    // the 20 s in all by 23 s.
    open(GAME_STATUS.PLAYING).clocks().startBottomTimer();
    wait(18s);
    EXPECT_EQ(heard(), once);
    wait(5s);
    EXPECT_EQ(heard(), once);

    open(GAME_STATUS.PLAYING, VIEWER_ROLE).clocks().startBottomTimer();
    wait(25s);
    EXPECT_EQ(heard(), Events{});
}

TEST_F(ChessRoomView, TheTimeForAMoveIsTheTablesOrElseThreeMinutes)
{
    table.time = 32s;
    const struct {
        std::chrono::seconds timeForOneStep;
        bool noLimitTimeStep;
        std::chrono::seconds timeUpAfter;
    } cases[] = {{16s, true, 34s}, {0s, false, 191s}};
    // With noLimitTimeStep the 16 s are ignored and a move gets the table's 32 s; with 0 s it gets
    // 180 s. The clock's seconds last a little longer than real ones, so those 180 give out
    // between 190 s and 192 s. The two waits check that the report falls within one second either
    // side of timeUpAfter.
    for (const auto& each : cases) {
        table.timeForOneStep = each.timeForOneStep;
        table.noLimitTimeStep = each.noLimitTimeStep;
        open(GAME_STATUS.PLAYING).clocks().startBottomTimer();
        wait(each.timeUpAfter - 1s);
        EXPECT_EQ(heard(), Events{});
        wait(2s);
        EXPECT_EQ(heard(), Events{RoomAction::TimeUp});
    }
}

TEST_F(ChessRoomView, StoppingTheClockPutsOutItsWarning)
{
    // Seven seconds are few enough for the warning to show as soon as the clock runs.
    table.host->remainingTime = 7s;
    auto& clocks = open(GAME_STATUS.PLAYING).clocks();
    clocks.startBottomTimer();
    wait(700ms);
    EXPECT_TRUE(showsPicture("timeout_top.png") && showsPicture("timeout_bottom.png"));
    EXPECT_EQ(clocks.bottom.total.color(), COLOR::RED);

    clocks.stopBottomTimer();
    EXPECT_FALSE(showsPicture("timeout_top.png") || showsPicture("timeout_bottom.png"));
    EXPECT_EQ(clocks.bottom.total.color(), COLOR::WHITE);
}

TEST_F(ChessRoomView, SwipesOpenAndCloseThePanels)
{
    const double middle = HEIGHT / 2;
    const struct {
        Position from;
        double startX, endX, y;
        // A swipe of 50 from the edge opens a panel and one of 40 does not, while a start at 100
        // is too far in, whatever the length. The row from 310 to 260 runs over the top strip, and
        // the one from 70 to 70 is a plain tap that closes the panel.
        Position to;
    } cases[] = {
        {POSITION_CENTER, 10, 60, middle, POSITION_LEFT},     {POSITION_CENTER, 10, 50, middle, POSITION_CENTER},
        {POSITION_CENTER, 100, 250, middle, POSITION_CENTER}, {POSITION_CENTER, 310, 150, middle, POSITION_RIGHT},
        {POSITION_CENTER, 310, 260, 40, POSITION_RIGHT},      {POSITION_LEFT, 250, 230, middle, POSITION_LEFT},
        {POSITION_LEFT, 300, 20, middle, POSITION_CENTER},    {POSITION_LEFT, 70, 70, 100, POSITION_CENTER},
        {POSITION_RIGHT, 100, 50, middle, POSITION_RIGHT},    {POSITION_RIGHT, 20, 300, middle, POSITION_CENTER},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.startX << " to " << each.endX);
        auto& room = open(GAME_STATUS.PLAYING);
        slideTo(room, each.from);
        drag(onScreen(each.startX, each.y), onScreen(each.endX, each.y));
        wait(200ms);
        EXPECT_EQ(room.panels().getCurrentPosition(), each.to);
        // The row that starts and ends on the left expects ShowInfo as well: slideTo() dropped the
        // first one, and settling back reports it again.
        EXPECT_EQ(heard(), each.to == POSITION_LEFT ? Events{RoomAction::ShowInfo} : Events{});
        EXPECT_EQ(shows(MUI.PREF_LEAVE), each.to == POSITION_RIGHT);
    }
}

TEST_F(ChessRoomView, ASwipeThatIsLetGoOutsideTheWindowOrOverTheTopStripSettlesOnce)
{
    for (const double endY : {HEIGHT + 200, 40.0}) {
        SCOPED_TRACE(endY);
        auto& room = open(GAME_STATUS.PLAYING);
        drag(onScreen(10, HEIGHT / 2), onScreen(120, endY));
        wait(200ms);
        EXPECT_EQ(room.panels().getCurrentPosition(), POSITION_LEFT);
        // The list must hold exactly one entry, so a swipe that settled both on leaving and on
        // release would fail here.
        EXPECT_EQ(heard(), Events{RoomAction::ShowInfo});
    }
}

TEST_F(ChessRoomView, ATapThatClosesAPanelDoesNothingElse)
{
    // At a normal table the button for captured pieces has no effect, so the last tap below would
    // prove nothing without this.
    table.isMystery = true;
    auto& room = open(GAME_STATUS.PLAYING);
    int moves = 0;
    board->chineseChessBoardEvent.listen(board->lifetime(), [&](const BoardEvent&) { ++moves; });
    // Picks up a piece, so that a tap on (8, 7) would be a move if it got through the open panel.
    tap(centerOf({8, 8}));

    const std::function<void()> taps[] = {[&] {
                                              tap(board->toStage(centerOf({8, 7})));
                                          },
                                          [&] { tapPicture("btn_resign.png"); },
                                          [&] { tapPicture("btn_leave_hl.png"); },
                                          [&] { tapPicture("btn_show_death_chess.png"); }};
    for (const auto& closingTap : taps) {
        slideTo(room, POSITION_RIGHT);
        closingTap();
        wait(300ms);
        EXPECT_EQ(room.panels().getCurrentPosition(), POSITION_CENTER);
        EXPECT_EQ(heard(), Events{});
    }
    EXPECT_EQ(moves, 0);

    // The same touches work once no panel is open, which shows that it was the panel that held
    // them back. The piece is still picked up after four closing taps.
    tap(centerOf({8, 7}));
    wait(300ms);
    EXPECT_EQ(moves, 1);
    tapPicture("btn_leave_hl.png");
    EXPECT_EQ(heard(), (Events{MenuChoice{MenuRow::Leave, true}}));
}

TEST_F(ChessRoomView, ASwipeAcrossTheBoardMovesNoPiece)
{
    auto& room = open(GAME_STATUS.PLAYING);
    int moves = 0;
    board->chineseChessBoardEvent.listen(board->lifetime(), [&](const BoardEvent&) { ++moves; });
    // Picks up the horse, which can go to both (8, 1) and (8, 3). Each swipe below starts at one
    // of these squares, so a press taken for a tap would move it.
    tap(board->toStage(centerOf({10, 2})));

    const Point fromTheEdge = board->toStage(centerOf({8, 1})) - Point{14, 0};
    drag(fromTheEdge, fromTheEdge + Point{120, 0});
    EXPECT_EQ(room.panels().getCurrentPosition(), POSITION_LEFT);
    room.panels().showMainView();
    wait(200ms);

    const Point target = board->toStage(centerOf({8, 3}));
    // A downward drag opens no panel either, yet it must not count as a tap on the square where it
    // began.
    drag(target, target + Point{0, 60});
    EXPECT_EQ(moves, 0);

    // The horse is still held after both swipes, so a real tap completes the move.
    tap(target);
    wait(300ms);
    EXPECT_EQ(moves, 1);
}

TEST_F(ChessRoomView, TheMenuFollowsTheStatusAndClosesOnAChoice)
{
    auto& room = open(GAME_STATUS.READY);
    // Before the game there is nothing to resign. A disabled row reports nothing but still closes
    // the panel.
    for (const auto& [row, isEnabled] : {std::pair{MenuRow::KickGuest, true}, {MenuRow::Resign, false}}) {
        slideTo(room, POSITION_RIGHT);
        tapText(Util::textOf(row));
        wait(200ms);
        EXPECT_EQ(heard(), isEnabled ? Events{MenuChoice{row}} : Events{});
        EXPECT_EQ(room.panels().getCurrentPosition(), POSITION_CENTER);
    }

    table.tournamentMatchId = protocol::Id("m1");
    slideTo(open(GAME_STATUS.READY), POSITION_RIGHT);
    EXPECT_FALSE(shows(MUI.PREF_KICK_GUEST));
}

TEST_F(ChessRoomView, BubblesShowEveryLineInTurn)
{
    auto& chat = open(GAME_STATUS.PLAYING).chat();
    for (const char* line : {"first", "second", "first"})
        chat.showTopMsg(line);
    // While others wait, a line gives way after about a second: the three stand at 0 s, 1.1 s and
    // 2.2 s. The last has none behind it and is still there at 3.3 s, hence the fourth entry.
    for (const char* line : {"first", "second", "first", "first"}) {
        EXPECT_TRUE(shows(line));
        wait(1100ms);
    }

    // Nothing is waiting, so this line replaces the lingering one at once. Its line break is shown
    // as a space, and it lasts about four seconds: there at 3.9 s, gone at 4.2 s.
    chat.showTopMsg("while it\nlingers");
    EXPECT_TRUE(shows("while it lingers"));
    wait(3900ms);
    EXPECT_TRUE(shows("while it lingers"));
    wait(300ms);
    EXPECT_FALSE(showsPicture("chat_bubble.png"));

    tapPicture("btn_viewer_chat.png");
    chat.showViewerMsg("unheard");
    tapPicture("btn_viewer_silent.png");
    chat.showViewerMsg("heard again");
    // Had the muted line been queued, it would stand here and the new one would have to wait.
    EXPECT_TRUE(shows("heard again"));
}

TEST_F(ChessRoomView, ALongLineWrapsAndTheViewersBubbleStandsBelowATallTopOne)
{
    auto& chat = open(GAME_STATUS.PLAYING).chat();
    // The Chinese text has hardly a space, so a wrap that breaks only between words would run past
    // the right edge.
    const std::string top = "这步棋走得太妙了，我完全没有想到你会弃车，佩服佩服！";
    const std::string viewer = "nguyenthilan: 今晚八点在业余房间再下一盘吧，我请客！";
    chat.showTopMsg(top);
    chat.showViewerMsg(viewer);
    for (const auto& line : {top, viewer}) {
        ASSERT_TRUE(shows(line)) << line;
        EXPECT_LE(boxOfText(line).right(), WIDTH) << line;
    }
    EXPECT_GT(boxOfText(top).height, 20) << "on two lines";
    EXPECT_GT(boxOfText(viewer).y, boxOfText(top).bottom());
}

TEST_F(ChessRoomView, ARemovedViewLeavesNothingRunning)
{
    // Every part that works on a timer is set going: a clock about to run out, a second chat line
    // waiting for its turn, the upload status, a glimpse, a countdown and a sliding panel.
    table.host->remainingTime = 2s;
    auto& room = open(GAME_STATUS.PLAYING);
    room.clocks().startBottomTimer();
    room.chat().showTopMsg("one");
    room.chat().showTopMsg("two");
    room.getBottomGroup().enableUploadingStatus();
    room.captured().showEatingChess(picturePath({Seat::Guest, Kind::Horse}));
    room.showFinishGame({.breakTime = 3s});
    room.panels().showRightView();

    // The view is removed from within the runtime's handling, and a message then arrives that it
    // might have listened for. Five seconds outlast the timers started above, so a callback left
    // behind would have fired by then.
    engine::runtime().handle([&] { room.removeSelf(); });
    push(GROUP.USER, TYPE.GET_PROFILE);
    wait(5s);
    EXPECT_EQ(heard(), Events{});
    EXPECT_EQ(texts(), std::vector<std::string>{});
}

TEST_F(ChessRoomView, BothCapturedBarsAreFilledFromTheStartAndPinTogether)
{
    // The captured piece of the host has no kind, and is drawn as a hidden one.
    const View::Setup setup{.eatingLists = {.blueList = {{Seat::Guest, Kind::Soldier}, {Seat::Guest, Kind::Soldier}},
                                            .redList = {{Seat::Host}}},
                            .isPinTopBar = true};
    open(GAME_STATUS.PLAYING, HOST_ROLE, setup);
    tapPicture("btn_show_death_chess.png");
    EXPECT_FALSE(showsPicture("redhidden.png"));
    EXPECT_EQ(heard(), Events{});

    table.isMystery = true;
    open(GAME_STATUS.PLAYING, HOST_ROLE, setup);
    // Five soldiers are on the board. The two captured ones share a single picture with the number
    // 2 beside it, so the count rises by one only.
    EXPECT_EQ(countPictures("bluesoldier.png"), 5U + 1);
    EXPECT_LT(boxOfText("2").bottom(), onScreen(0, 30).y);
    // The tap lands in the host's bar, yet the soldier in the other bar goes too. The button then
    // brings both back, and each change is reported once, not once per bar.
    tapPicture("redhidden.png");
    EXPECT_EQ(countPictures("bluesoldier.png"), 5U);

    tapPicture("btn_show_death_chess.png");
    EXPECT_TRUE(showsPicture("redhidden.png"));
    EXPECT_EQ(heard(), (Events{PinChanged{false}, PinChanged{true}}));
}

TEST_F(ChessRoomView, EachGlimpseOfACapturedPieceLastsThreeSeconds)
{
    auto& captured = open(GAME_STATUS.PLAYING).captured();
    // Two horses are on the board and the third picture is the glimpse. The second one starts at 2
    // s, so it must still show at 4 s, when the first one's time is over, and be gone at 5.1 s.
    for (int flash = 0; flash < 2; ++flash) {
        captured.showEatingChess(picturePath({Seat::Guest, Kind::Horse}));
        wait(2s);
        EXPECT_EQ(countPictures("bluehorse.png"), 2U + 1);
    }
    wait(1100ms);
    EXPECT_EQ(countPictures("bluehorse.png"), 2U);
}

TEST_F(ChessRoomView, TheGlimpseOfACapturedPieceLiesOverTheBottomPlayersBubble)
{
    auto& room = open(GAME_STATUS.PLAYING);
    // On two lines, it reaches up over the lower half of the glimpse.
    room.chat().showBottomMsg("Cảm ơn bạn, ván sau mình sẽ thử khai cuộc bình phong mã xem sao");
    room.captured().showEatingChess(picturePath({Seat::Guest, Kind::Chariot}));
    wait(100ms);
    const drive::Sight sight;
    const auto pieces = sight.findPicture("bluechariot.png");
    ASSERT_EQ(pieces.size(), 3U);
    // Two of the three chariots are on the board. The glimpse is the lowest on the screen, so the
    // greatest y finds it.
    const auto* glimpse = std::ranges::max(pieces, {}, [](const drive::Sighting* seen) { return seen->box.y; });
    // The sightings lie in one array in drawing order, and findPicture() gives pointers into it.
    // The difference is therefore the place of the glimpse, and one more is the first thing drawn
    // over it.
    const std::size_t above = glimpse - sight.all().data() + 1;
    const engine::Rect back = (glimpse - 1)->box;  // The picture behind it, which it mostly hides.
    // The points lie a fifth of the way from a corner to the centre, clear of the very edge.
    // Looking only at what is drawn after the glimpse keeps the glimpse itself from counting as
    // cover.
    for (const Point corner : {back.corner(), Point{back.x, back.bottom()}, Point{back.right(), back.bottom()}})
        EXPECT_EQ(sight.coverAt(corner + (back.center() - corner) * 0.2, above), drive::Cover::None)
            << "near " << corner.x << ',' << corner.y;
}

TEST_F(ChessRoomView, AViewerWithAnAccentedNameCanBeMutedAndKicked)
{
    const std::string name = "Đức Việt Hưng";
    const std::vector<Player> viewers{{name, "003", 500, 4}, {"visitor-8c41d2e"}};
    auto& room = open(GAME_STATUS.PLAYING);
    room.updateInfo({}, viewers, {});
    slideTo(room, POSITION_LEFT);
    // The visitor is listed under the guest label instead of the name, and tapping that entry
    // offers no muting.
    tapText(MUI.GUEST_NAME_LABEL);
    EXPECT_FALSE(shows(MUI.MUTE));

    tapText("Đức");
    // The same button mutes and unmutes. The odd number of taps leaves the viewer muted, which the
    // last part needs.
    for (const bool isMuted : {true, false, true}) {
        tapText(MUI.MUTE);
        EXPECT_EQ(room.isBannedViewer(name), isMuted);
    }
    tapText(MUI.KICK);
    EXPECT_EQ(lastSent(TYPE.KICK_VIEWER).data, Json::object({{"tableId", "t1"}, {"username", name}}));
    EXPECT_FALSE(shows(MUI.MUTE));

    // Muting lasts while the name stays in the list. An empty list means that the viewer has left,
    // so on coming back he starts unmuted.
    room.updateViewersList({viewers[0]});
    EXPECT_TRUE(room.isBannedViewer(name));
    room.updateViewersList({});
    room.updateViewersList(viewers);
    EXPECT_FALSE(room.isBannedViewer(name));
}

TEST_F(ChessRoomView, EachPlayerIsInvitedOnceAndTheLatestListIsNeverLost)
{
    auto& room = open(GAME_STATUS.NEW);
    slideTo(room, POSITION_LEFT);
    auto& invitations = room.invitations();
    invitations.showInviteList();
    invitations.updateInviteList({{"early"}});
    invitations.updateInviteList({{"stale"}});
    invitations.updateInviteList({{"thuhuong", "003", 1'234'567}});
    // The lists came in quick succession, and the rows of the first are still in sight. A touch on
    // them now must not invite anyone; after a further 600 ms the last list has taken their place.
    wait(150ms);
    tap(boxOfText("early").center());
    EXPECT_EQ(heard(), Events{});

    wait(600ms);
    EXPECT_TRUE(shows("1,234,567"));
    tapText("thuhuong");
    // Building the rows again must not forget who was invited, so the second tap on the same name
    // reports nothing.
    invitations.reloadData();
    tapText("thuhuong");
    tapText(MUI.INVITE_ALL_USERS_BUTTON_LABEL);
    EXPECT_EQ(heard(), (Events{Invite{"thuhuong"}, RoomAction::InviteAll}));

    // Once a guest has come there is nobody left to invite, and the panel opens without the list.
    invitations.updateInviteListState(GAME_STATUS.WAITING);
    slideTo(room, POSITION_LEFT);
    EXPECT_FALSE(shows(MUI.INVITE_ALL_USERS_BUTTON_LABEL));
}

TEST_F(ChessRoomView, ViewerAndInviteRowsTakeATouchThatMovesALittle)
{
    // Too far for a tap, too short for a swipe.
    const auto slideOn = [this](const std::string& text) {
        const Point at = boxOfText(text).center();
        drag(at, at + Point{16, 0});
    };
    auto& watched = open(GAME_STATUS.PLAYING);
    watched.updateInfo({}, {{"thuhuong", "003", 500, 4}}, {});
    slideTo(watched, POSITION_LEFT);
    slideOn("thuhuong");
    // The count is exact: a touch handled both as press and as release would open the choices
    // twice or close them again.
    EXPECT_EQ(countText(MUI.MUTE), 1U);

    auto& waiting = open(GAME_STATUS.NEW);
    slideTo(waiting, POSITION_LEFT);
    waiting.invitations().showInviteList();
    waiting.invitations().updateInviteList({{"minhquan", "014", 2'000}});
    wait(600ms);
    slideOn("minhquan");
    EXPECT_EQ(heard(), Events{Invite{"minhquan"}});
}

TEST_F(ChessRoomView, TheCaptureButtonAsksFirstAndRestsDuringTheUpload)
{
    auto& room = open(GAME_STATUS.PLAYING);
    tapPicture("btn_capture.png");
    // Declining must leave the button as it was, so that it can be pressed again, and report
    // nothing. The single event below belongs to the second answer.
    tapText(MUI.TOURNAMENT_CONFIRMATION_DONT_AGREE);
    tapPicture("btn_capture.png");
    tapText(MUI.TOURNAMENT_CONFIRMATION_AGREE);
    EXPECT_EQ(heard(), Events{RoomAction::CaptureScreen});
    expectPicture("btn_capture_2.png");
    EXPECT_FALSE(showsPicture("btn_capture.png"));

    // The button stays in its resting look until it is told that the upload is over.
    room.getBottomGroup().resetUploadScreenButton();
    wait(300ms);
    EXPECT_TRUE(showsPicture("btn_capture.png"));
}

TEST_F(ChessRoomView, AnotherStakeIsAskedForOnlyOnceConfirmed)
{
    global().roomType = GAME_DATA.ROOMVIP;
    auto& settings = global().cookies.gameSettings[GAME_ID::CHINESE_CHESS];
    // The two lists differ, so finding 700 shows that this room takes its stakes from masterBet.
    settings.beginerBet = {0};
    settings.masterBet = {700, 3'000, 4'500};
    auto& room = open(GAME_STATUS.READY, HOST_ROLE, {.showBetCombobox = true});
    // Declining puts 700 back in the box, or the second round would not find it to tap. Only the
    // confirmed round may send a request.
    for (const auto& answer : {MUI.NO_BUTTON_LABEL, MUI.OK_BUTTON_LABEL}) {
        tapText("700");
        tapText("4.5K");
        tapText(answer);
    }
    EXPECT_EQ(lastSent(TYPE.CHANGE_BETTING_AMOUNT).data, Json::object({{"tableId", "t1"}, {"bet", 4'500}}));
    EXPECT_EQ(sent(TYPE.CHANGE_BETTING_AMOUNT).size(), 1U);

    // Stands for the server's refusal: the stake falls back from 4'500 to 700. Pressing Start then
    // takes the box away, while bet() keeps its value.
    room.stake().resetValueComboboxWhenErrorHappen();
    tapText("Start (");
    EXPECT_EQ(room.stake().bet(), 700);
    EXPECT_FALSE(shows("700"));
}

TEST_F(ChessRoomView, ATournamentTableSaysWhomItWaitsFor)
{
    table.tournamentMatchId = protocol::Id("m1");
    table.remainingTimeForKickOf = 95s;
    const struct {
        bool host, guest;
        protocol::GameStatus status;
        std::string text;
        bool offersReady;
    } cases[] = {{false, false, GAME_STATUS.WAITING, MUI.TOURNAMENT_STATUS_BUTTON_LABEL_BOTH_ABSENT, false},
                 {false, true, GAME_STATUS.PLAYING, "Waiting for lananh to arrive", false},
                 {true, true, GAME_STATUS.READY, "Waiting for lananh to start", false},
                 {true, true, GAME_STATUS.WAITING, "Waiting for minhkhoi to be ready", true}};
    // Absence outweighs the status: in the second row the game is marked as playing, yet the text
    // still waits for the host to arrive. Ready is offered only when both are there and it is the
    // guest's turn to act.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        table.isHostOnline = each.host;
        table.isGuestOnline = each.guest;
        open(each.status, GUEST_ROLE).tournament().updateTournamentTimer();
        EXPECT_TRUE(shows(each.text));
        EXPECT_FALSE(shows("10:00"));
        EXPECT_EQ(shows("Ready ("), each.offersReady);
    }
    // A tournament table names neither games nor stake on the button, only the 600 s as 10 min.
    tapText("Ready (10 min)");
    EXPECT_EQ(heard(), Events{RoomAction::Ready});
    EXPECT_FALSE(shows("Ready ("));
    EXPECT_TRUE(shows(MUI.TOURNAMENT_GAME_WAIT_FOR_KICK_OFF));
}

TEST_F(ChessRoomView, TheResultShowsTheMoneyAndCanBeShared)
{
    auto& room = open(GAME_STATUS.PLAYING);
    const Outcome outcome{.reason = GAME_DATA.RESIGNED,
                          .winMoney = 4'750,
                          .bet = 5'000,
                          .winnerBettors = {"thuhuong", "cotuong_hanoi", "quanghuy_2001", "a_name_too_many"}};
    room.showFinishGame(outcome);
    // A repeated result must not lie over the first one, or a close button would be left after the
    // sharing below.
    room.showFinishGame(outcome);
    // The second argument is the bottom player, here the user, so his amount goes into the global
    // state too.
    room.updateUsersMoney({.username = "minhkhoi", .money = 1}, {.username = "lananh", .money = 123'400});
    EXPECT_EQ(global().user.money, 123'400);
    EXPECT_LT(boxOfText("4.75K").y, boxOfText("5K").y);
    EXPECT_LT(boxOfPicture("win_en.png").y, boxOfPicture("resigned_en.png").y);
    EXPECT_TRUE(shows("thuhuong,cotuong_hanoi") && shows("..") && !shows("a_name"));

    tapText(MUI.SHARE_BUTTON_LABEL);
    EXPECT_FALSE(shows(MUI.CLOSE_BUTTON_LABEL));
    // Read directly, since heard() would hide a CloseFinishDialog, and sharing must not report
    // one.
    EXPECT_EQ(events, Events{});
    // In the request player1 is the one on top, here the guest, with the level and avatar from the
    // table.
    EXPECT_EQ(lastSent(TYPE.SHARE_END_GAME).data, Json::object({{"tableId", "t1"},
                                                                {"player1ChineseChessLevel", 23},
                                                                {"player1Username", "minhkhoi"},
                                                                {"player1Avatar", "014"},
                                                                {"player2ChineseChessLevel", 9},
                                                                {"player2Username", "lananh"},
                                                                {"player2Avatar", "007"}}));
}

TEST_F(ChessRoomView, ATouchAfterTheResultLeadsOn)
{
    const struct {
        Role roleSwitch;
        std::string answer;
        RoomAction action;
    } cases[] = {{DEFAULT_ROLE, "", RoomAction::RestartMatch},
                 {GUEST_ROLE, "", RoomAction::SwitchRoleToHost},
                 {Role::SwitchGuestToHost, MUI.OK_BUTTON_LABEL, RoomAction::SwitchRoleToHost},
                 {Role::SwitchToViewer, MUI.EXIT_BUTTON_LABEL, RoomAction::GotoLobby},
                 {HOST_ROLE, MUI.OK_BUTTON_LABEL, RoomAction::SwitchRoleToViewer}};
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.roleSwitch));
        open(GAME_STATUS.PLAYING).showFinishGame({.roleSwitch = each.roleSwitch});
        // Two touches follow the result: one closes it, the next leads on. Where a row has an
        // answer, a question comes in between.
        tapText(MUI.CLOSE_BUTTON_LABEL);
        tapText(MUI.TAP_TO_RESTART_TITLE);
        if (!each.answer.empty())
            tapText(each.answer);
        // This has to come before heard(), which erases the very event it looks for.
        EXPECT_EQ(events.front(), RoomEvent(RoomAction::CloseFinishDialog));
        EXPECT_EQ(heard(), Events{each.action});
    }
}

TEST_F(ChessRoomView, TheBreakOfAMatchCountsDownAndNoTouchEndsIt)
{
    table.setNumber = 3;
    open(GAME_STATUS.PLAYING).showFinishGame({.breakTime = 3s});
    wait(100ms);
    // The looks fall at 0.1 s, 1.0 s, 1.9 s and 2.8 s. The first second is not quite over at the
    // second look, so 3s is expected twice.
    for (const char* left : {"3s", "3s", "2s", "1s"}) {
        EXPECT_TRUE(shows(MUI.NEWGAME_MUTIL_SET_WARNING_LABEL + left));
        wait(900ms);
    }
    // The countdown is over by now and the label has changed. Neither touch may restart the match.
    tapText(MUI.CLOSE_BUTTON_LABEL);
    tapText(MUI.NEWGAME_MUTIL_SET_BEGINNING_LABEL);
    EXPECT_EQ(heard(), Events{});
}

TEST_F(ChessRoomView, AnAdvertisementFollowsOnlyTheLastGameForNoStake)
{
    table.setNumber = 2;
    const struct {
        int set, stake;
        bool adsOn, shown;
    } cases[] = {{2, 0, true, true}, {1, 0, true, false}, {2, 100, true, false}, {2, 0, false, false}};
    // Only set 2 of 2, at stake 0 and with advertisements on, shows one; each other row breaks
    // just one of these conditions.
    for (const auto& each : cases) {
        // The phone outlives the rooms and keeps its sheets, so only the growth in their number
        // tells about this row.
        const auto before = phone().sheets.shown().size();
        table.currentSet = each.set;
        global().cookies.isActiveAdmob = each.adsOn;
        auto& room = open(GAME_STATUS.PLAYING);
        // Replaces the table's stake of 5'000, without which no row would be a game for nothing.
        room.stake().updateMoney(each.stake);
        room.showFinishGame({});
        EXPECT_EQ(phone().sheets.shown().size() > before, each.shown);
    }
}

TEST_F(ChessRoomView, ANewDrawReplacesTheLastAndReportsItsClosing)
{
    using protocol::chess::RestartReason;
    auto& room = open(GAME_STATUS.PLAYING, VIEWER_ROLE);
    room.showRestartGame(RestartReason::AgreedDraw);
    auto& popup = room.showRestartGame(RestartReason::DeclaredDraw);
    // The popup reports its closing but leaves the removal to its listener. If the first draw were
    // still beneath, its close button would show after this one is gone.
    popup.popupEvent.listen(popup.lifetime(), [&] { popup.removeSelf(); });
    EXPECT_TRUE(showsPicture("draw3_en.png"));
    tapText(MUI.CLOSE_BUTTON_LABEL);
    EXPECT_FALSE(shows(MUI.CLOSE_BUTTON_LABEL));
}

}  // namespace
}  // namespace views::chess
