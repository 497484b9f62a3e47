/*
 * Poses the Chinese chess board and view in invented table states and shoots each state under a
 * name. tableAt() makes the table data, matchAt() and endgame() vary it, and open() turns it into
 * a Board and a View on a cleared studio view. The scenario functions then drive the returned
 * View, whereas debugScreen() signs in and goes to a scene instead. Some inputs travel through
 * global() rather than through the table, so they have to be set before open() runs. A View from
 * open() is good only until the next open(), which clears it away.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "gallery/Gallery.h"
#include "scenes/TestScene.h"
#include "views/chinese_chess/Board.h"
#include "views/chinese_chess/Objects.h"
#include "views/chinese_chess/View.h"

namespace gallery {
namespace {

using namespace Constants;
using namespace views::chess;
using protocol::chess::RestartReason;
using protocol::chess::TableDetails;
using rules::chess::Variant;

std::vector<Player> viewers()
{
    // The names mix accents, digits and lengths, and the third viewer has nothing but a name, so
    // its other fields keep their defaults. panels() taps "thuhuong" and "bao" by their text, so
    // those two names must stay in step with it.
    return {{"thuhuong", "003", 48'500, 12},
            {"Nguyễn Văn Đức", "011", 2'340'000, 31},
            {"visitor-8c41d2e7f0"},
            {"bao", "020", 950, 2},
            {"cotuong_hanoi", "015", 1'234'567, 40}};
}

TableDetails tableAt(protocol::GameStatus status, Variant variant = Variant::Normal)
{
    TableDetails table{.number = 27, .status = status, .bet = 5'000, .time = 600s, .password = "1975"};
    table.isMystery = variant == Variant::Mystery;
    table.host = {"lananh", "007", 128'400, 9, 600s, GAME_DATA.VIP1};
    // A new table has no guest, and open() tests this optional before it fills the top seat. For
    // other statuses the guest gets 547s against the host's 600s, which keeps the two clocks apart
    // in a picture.
    if (status != GAME_STATUS.NEW)
        table.guest = {"minhkhoi1988", "014", 2'750'000, 23, 547s};
    // The pawns come from the rules in their own form and are converted here, since the table
    // carries the wire form that Board::Options is later given.
    table.pawns = protocol::chess::toWire(rules::chess::startingSetup(variant).pawns);
    return table;
}

TableDetails matchAt(protocol::GameStatus status)
{
    // The length of the match is a global setting and not part of TableDetails. It is written
    // while the argument of open() is being evaluated, so it is in place before the view is built.
    // Nothing here sets it back, so later shots of the same run may still find 5.
    global().cookies.gameSettings[GAME_ID::CHINESE_CHESS].maxSetNumber = 5;
    auto table = tableAt(status);
    table.setNumber = 3;
    table.hostWinCount = 1;
    return table;
}

/// A mystery game from which two pieces in three have gone, some of them face-down.
TableDetails endgame()
{
    auto table = tableAt(GAME_STATUS.PLAYING, Variant::Mystery);
    int count = 0;
    // std::exchange empties table.pawns and hands the old list to the loop. Without it the
    // push_back below would grow the very list being walked.
    for (auto pawn : std::exchange(table.pawns, {})) {
        const bool partsTheGenerals = pawn.col == 5;
        // The short circuit matters: a pawn in column 5 stays and does not advance count. Of the
        // others, counts 1 and 2 go, 3 stays, 4 and 5 go, 6 stays. Keeping column 5 filled keeps
        // the two generals from facing each other along it.
        const bool isTaken = !partsTheGenerals && ++count % 3 != 0;
        // Only a count of 1, 5, 9 and so on leaves the pawn as the setup had it; the rest are
        // turned up. Count 5 is a taken pawn and count 9 one that stays, so both lists get some. A
        // column 5 pawn goes by the count of the pawn before it.
        if (count % 4 != 1)
            pawn.hidden = false;
        (isTaken ? table.deletedPawns : table.pawns).push_back(pawn);
    }
    return table;
}

/// Builds board and view as a room does.
View& open(Studio& studio, const TableDetails& table, Role role = HOST_ROLE, bool showBetCombobox = false)
{
    // Drops the previous pose, and with it whatever an earlier open() returned.
    studio.view().clear();
    auto& content = studio.view().addGroup(studio.view().toLocal({ORIGIN_X, ORIGIN_Y})).addGroup();
    // The board comes first because the view's options and updateInfo() below ask it for
    // getEatingChess().
    auto& board = content.add<Board>(*global().network,
                                     Board::Options{true, role, table.isMystery, table.pawns, table.deletedPawns});
    board.start();

    auto& view = newChineseChessView(content, {table, role, board.getEatingChess(), true, showBetCombobox});
    // The user sits at the bottom. A guest sees himself there and the host on top; a host or a
    // viewer gets the host at the bottom.
    const bool isGuest = role == GUEST_ROLE;
    if (table.guest)
        view.updateTopView(isGuest ? *table.host : *table.guest, isGuest ? table.hostWinCount : table.guestWinCount);
    // For GUEST_ROLE this dereferences table.guest without a test, so that role needs a table
    // whose status is not NEW.
    view.updateBottomView(isGuest ? *table.guest : *table.host, isGuest ? table.guestWinCount : table.hostWinCount);
    view.updateInfo(board.getEatingChess(), viewers(), {*table.bet, table.time, table.password, table.number});
    view.updateViewers(viewers().size());
    view.tournament().updateTournamentTimer();
    view.updateStatus(table.status);
    // Only a running game has clocks to set: the top one is stopped and the bottom one started
    // with 120s for the move, so the turn is shown as belonging to the bottom player.
    if (table.status == GAME_STATUS.PLAYING) {
        view.clocks().stopTopTimer();
        view.clocks().startBottomTimer();
        view.clocks().adjustBottomCountDownTimer(120s);
    }
    return view;
}

void statuses(Studio& studio)
{
    const auto shoot = [&](const std::string& name, Role role, const TableDetails& table) {
        open(studio, table, role);
        studio.shoot(name);
    };
    shoot("host-new", HOST_ROLE, tableAt(GAME_STATUS.NEW));
    shoot("host-waiting", HOST_ROLE, matchAt(GAME_STATUS.WAITING));
    shoot("host-ready", HOST_ROLE, tableAt(GAME_STATUS.READY));
    shoot("guest-waiting", GUEST_ROLE, matchAt(GAME_STATUS.WAITING));
    shoot("guest-ready", GUEST_ROLE, tableAt(GAME_STATUS.READY));
    shoot("guest-playing", GUEST_ROLE, tableAt(GAME_STATUS.PLAYING));
    shoot("viewer-new", VIEWER_ROLE, tableAt(GAME_STATUS.NEW));
    shoot("viewer-playing", VIEWER_ROLE, endgame());
    // The pause is laid over a game in progress, so open() runs with PLAYING first.
    open(studio, matchAt(GAME_STATUS.PLAYING)).showPauseStatus();
    studio.shoot("paused");

    // The room type and the list of stakes are global, so both are set before open() is called
    // with showBetCombobox true. The text tapped below, "100", is the first stake of that list.
    global().roomType = GAME_DATA.ROOMFREE;
    global().cookies.gameSettings[GAME_ID::CHINESE_CHESS].beginerBet = {100, 500, 1'500, 5'000};
    open(studio, tableAt(GAME_STATUS.READY), HOST_ROLE, true);
    studio.tapText("100");
    studio.wait(300ms);
    studio.shoot("stakes");
}

void boardSets(Studio& studio)
{
    for (const char* set : {"001", "002", "003", "004"}) {
        // The path is set before open(), so each pass builds its board anew with its own set. The
        // set's name also names the shot.
        global().settings.graphicsPath = set;
        open(studio, tableAt(GAME_STATUS.PLAYING));
        // One tap on a square is the first half of a move, so the shot also shows how the set
        // marks a chosen piece.
        studio.tap(centerOf({8, 2}));
        studio.shoot(set);
    }
}

void playing(Studio& studio)
{
    auto& view = open(studio, endgame());
    view.captured().showEatingChess(picturePath({rules::Seat::Guest, rules::chess::Kind::Chariot}));
    studio.shoot("captured");

    view.chat().showTopMsg("Nước cờ hay quá! 好棋!");
    view.chat().showViewerMsg("thuhuong: Đỏ sắp thắng rồi, pháo đầu mã đội thế kia thì đỡ sao nổi");
    view.chat().showBottomMsg("Cảm ơn bạn");
    studio.shoot("bubbles");
    studio.wait(5s);
    // The same three places get longer texts, Chinese and Vietnamese, to show how the bubbles
    // wrap.
    view.chat().showTopMsg("这步棋走得太妙了，我完全没有想到你会弃车，佩服佩服！");
    view.chat().showViewerMsg("nguyenthilan: 今晚八点在业余房间再下一盘吧，我请客！");
    view.chat().showBottomMsg("Cảm ơn bạn, ván sau mình sẽ thử khai cuộc bình phong mã xem sao");
    studio.shoot("bubbles-long");
    view.captured().showEatingChess(picturePath({rules::Seat::Guest, rules::chess::Kind::Horse}));
    studio.shoot("bubbles-captured");

    auto hurried = tableAt(GAME_STATUS.PLAYING);
    // The host is the one to shorten, since open() puts him at the bottom for the default role.
    hurried.host->remainingTime = 8s;
    open(studio, hurried).getBottomGroup().enableUploadingStatus();
    studio.wait(700ms);
    studio.shoot("warning");
}

void panels(Studio& studio)
{
    // emplace() makes the optional hold a default account, which is enough for code that only asks
    // whether there is one. It has to be there before the view is built.
    global().user.vipAccount.emplace();
    auto& view = open(studio, endgame());
    view.panels().showRightView();
    studio.wait(200ms);
    studio.shoot("menu");

    view.panels().showLeftView();
    studio.tapText("thuhuong");
    studio.tapText(MUI.MUTE);
    studio.shoot("viewer");
    studio.tapText(MUI.CLOSE_BUTTON_LABEL);
    studio.shoot("info");

    auto& alone = open(studio, tableAt(GAME_STATUS.NEW));
    alone.panels().showLeftView();
    alone.invitations().showInviteList(viewers());
    studio.tapText("bao");
    studio.shoot("invitations");
}

void tournament(Studio& studio)
{
    auto table = tableAt(GAME_STATUS.WAITING);
    table.tournamentMatchId = protocol::Id("m1");
    table.waitingTimeForStartRound = 4'000s;
    table.isHostOnline = true;
    table.isGuestOnline = false;
    open(studio, table);
    studio.shoot("round");

    // The same table goes on to the next stage: the wait for the round drops below zero, 95s
    // remain until the kick-off, and the guest is now online. The first pose had 4'000s, or 1h
    // 6min 40s, to wait.
    table.waitingTimeForStartRound = -1s;
    table.remainingTimeForKickOf = 95s;
    table.isGuestOnline = true;
    open(studio, table, GUEST_ROLE);
    studio.shoot("kick-off");
}

void results(Studio& studio)
{
    const std::pair<const char*, int> reasons[] = {
        {"quit", GAME_DATA.QUIT},       {"checkmated", GAME_DATA.CHECKMATED}, {"stalemated", GAME_DATA.STALEMATED},
        {"time-up", GAME_DATA.TIME_UP}, {"resigned", GAME_DATA.RESIGNED},     {"disconnected", GAME_DATA.DISCONNECTED}};
    bool isWinner = false;
    for (const auto& [name, reason] : reasons) {
        // Flipped before use, so the outcomes alternate from a win: quit is won, checkmated lost,
        // stalemated won, time-up lost, resigned won, disconnected lost.
        isWinner = !isWinner;
        open(studio, tableAt(GAME_STATUS.PLAYING)).showFinishGame({isWinner, reason, 4'750, 5'000});
        studio.shoot(name);
    }

    open(studio, matchAt(GAME_STATUS.PLAYING))
        .showFinishGame({.isWinner = true,
                         .reason = GAME_DATA.CHECKMATED,
                         .winMoney = 4'750,
                         .bet = 5'000,
                         .bonus = 1'200,
                         .breakTime = 10s,
                         .bonusSum = 22'800,
                         .winnerBettors = {"thuhuong", "cotuong_hanoi", "bao", "Nguyễn Văn Đức"},
                         .loserBettors = {"tuan_anh"}});
    studio.shoot("side-bets");
    // Closing the result uncovers what lies under it while the 10s break given above is on.
    studio.tapText(MUI.CLOSE_BUTTON_LABEL);
    studio.shoot("break");

    auto rich = tableAt(GAME_STATUS.PLAYING);
    rich.guest = {"Nguyễn Văn Đức", "011", 987'650'000, 40, 6'000s, GAME_DATA.VIP2};
    rich.guestWinCount = 128;
    // Nine-digit sums and a three-digit win count test the width of the texts. The winnings keep
    // the ratio of the smaller poses: 118'750'000 of 125'000'000 is 95 percent, as is 4'750 of
    // 5'000.
    open(studio, rich).showFinishGame({false, GAME_DATA.DISCONNECTED, 118'750'000, 125'000'000});
    studio.shoot("high-stakes");

    auto& view = open(studio, tableAt(GAME_STATUS.PLAYING), VIEWER_ROLE);
    view.showRestartGame(RestartReason::AgreedDraw);
    studio.shoot("agreed-draw");
    view.showRestartGame(RestartReason::DeclaredDraw);
    studio.shoot("declared-draw");
}

void debugScreen(Studio& studio)
{
    studio.signIn();
    engine::runtime().scenes().gotoScene(scenes::SCR_TEST);
    studio.waitScene(scenes::SCR_TEST);
}

// The functions above have internal linkage, so this table is what makes them reachable: a new one
// needs a line here.
const Entries entries{
    {"chess-view-debug", debugScreen}, {"chess-view-status", statuses},       {"chess-view-set", boardSets},
    {"chess-view-playing", playing},   {"chess-view-tournament", tournament}, {"chess-view-panel", panels},
    {"chess-view-result", results},
};

}  // namespace
}  // namespace gallery
