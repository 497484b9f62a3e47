/*
 * Shows the bars, bubbles, dialogs and lists around a caro board by calling the room view
 * directly, with no server behind it. A helper builds a fresh screen for a role and a status and
 * returns the view, and the poses then call its methods and take their pictures. Another helper
 * makes up as many people as a list needs. Because the helper starts from a blank screen, a view
 * from an earlier call is not to be used after a later one.
 */
#include "core/constants/Gomoku.h"
#include "gallery/Gallery.h"
#include "views/Controls.h"
#include "views/caro/Board.h"
#include "views/caro/ChatBubbles.h"
#include "views/caro/RoomView.h"
#include "views/caro/ViewerFrame.h"

namespace gallery {
namespace {

using namespace views;
using Constants::GAME_STATUS;
using protocol::Role;
using protocol::caro::Player;
using views::caro::RoomView;

const Player host{.username = "hoangminh_88", .avatar = "007", .money = 1'250'000, .level = 14, .remainingTime = 300s};
const Player guest{
    .username = "Nguyễn Thị Lan Anh", .avatar = "012", .money = 84'500, .level = 3, .remainingTime = 300s};

/// A view as a room makes it: over the board, with both players seated.
RoomView& table(Studio& studio, Role role, protocol::GameStatus status, bool seated = true)
{
    // The black ground and the paper go in first, so that the view's bars lie over them.
    auto& screen = studio.blankScreen();
    screen.addRect({WIDTH, HEIGHT}, screenCenter(), palette::black);
    screen.addImage(getImagePath("caro/table.png"),
                    {Constants::GOMOKU_BOARD_IMG_WIDTH, Constants::GOMOKU_BOARD_IMG_HEIGHT},
                    views::caro::Board::paperCorner(), anchor::TopLeft);
    auto& view = screen.add<RoomView>(role);
    const bool isGuest = role == Role::Guest;
    // The top bar belongs to the opponent and the bottom bar to the user's side. A guest sees the
    // host on top; a host and a viewer both see the guest there. An empty chair is passed as
    // nullopt.
    view.updateTopView(seated ? std::optional(isGuest ? host : guest) : std::nullopt, isGuest ? 2 : 1);
    view.updateBottomView(isGuest ? guest : host, isGuest ? 1 : 2);
    view.updateStatus(status);
    // The frame is for viewers, and ends where the action bar begins.
    if (role == Role::Viewer)
        screen.add<views::caro::ViewerFrame>(HEIGHT - ACTION_BAR_HEIGHT);
    return view;
}

std::vector<Player> people(int count)
{
    static const char* const names[]{"phaodau", "songma",    "Trần Quốc Tuấn", "xe_phao_ma", "kyvuong", "小龙",
                                     "bachma",  "thanhdong", "ngoclan",        "tuongsi",    "minhtu",  "caothu_99"};
    std::vector<Player> list;
    // Names repeat after twelve, while money and level keep rising: the first has 7,000 at level
    // 1, the second 16,000 at level 4, the twelfth 216,000 at level 34. A count of zero gives an
    // empty list.
    for (int i = 0; i < count; ++i)
        list.push_back({.username = names[i % 12], .money = 1'000 * (i + 1) * (i + 7), .level = 1 + 3 * i});
    return list;
}

/// The bars in each status of each seat, the moods, and the warning of a user short of time.
void bars(Studio& studio)
{
    table(studio, Role::Host, GAME_STATUS.NEW, false);
    studio.shoot("host-new");
    table(studio, Role::Host, GAME_STATUS.WAITING);
    studio.shoot("host-waiting");
    table(studio, Role::Host, GAME_STATUS.READY);
    studio.shoot("host-ready");
    table(studio, Role::Guest, GAME_STATUS.WAITING);
    studio.shoot("guest-waiting");
    table(studio, Role::Guest, GAME_STATUS.READY);
    studio.shoot("guest-ready");
    auto& playing = table(studio, Role::Guest, GAME_STATUS.PLAYING);
    playing.updateViewers(12);
    // The clocks are set before one of them runs, and the wait further down gives the warning time
    // to appear.
    playing.adjustTimer(250s, 8s);
    playing.runClock(true, 40s);
    playing.updateTopAvatarViewStatus(Constants::AVATAR::HAPPY);
    playing.updateBottomAvatarViewStatus(Constants::AVATAR::SURPRISE);
    studio.wait(1200ms);
    studio.shoot("guest-short-of-time");
    auto& watched = table(studio, Role::Viewer, GAME_STATUS.PLAYING);
    watched.updateViewers(3);
    watched.runClock(false, 100s);
    // The bubbles build up from picture to picture: first the viewer's line, then the top player's
    // with it, and later long lines in all three places to show how they wrap.
    watched.chat().showViewerMsg("Nước đi hay quá!");
    studio.wait(300ms);
    studio.shoot("viewer");
    watched.chat().showTopMsg("Cảm ơn, ván này tôi sẽ thắng");
    studio.wait(300ms);
    studio.shoot("viewer-two-lines");
    studio.wait(5s);
    watched.chat().showTopMsg("这步棋走得太妙了，我完全没有想到你会弃车，佩服佩服！");
    watched.chat().showViewerMsg("nguyenthilan: Ván này hay quá, hai bên đều chơi rất chắc tay");
    watched.chat().showBottomMsg("Cảm ơn bạn, ván sau mình sẽ đi trước cho công bằng nhé");
    studio.wait(300ms);
    studio.shoot("viewer-long-lines");
}

/// The end of a game for each reason, from the loser's and from the winner's seat.
void endGame(Studio& studio)
{
    const std::pair<const char*, int> reasons[]{
        {"caro", GAME_DATA.NORMAL},     {"quit", GAME_DATA.QUIT},         {"stalemated", GAME_DATA.STALEMATED},
        {"timesup", GAME_DATA.TIME_UP}, {"resigned", GAME_DATA.RESIGNED}, {"disconnected", GAME_DATA.DISCONNECTED}};
    // The outcome flips on each turn of the loop, so a reason is seen from one side: caro,
    // stalemated and resigned are lost, quit, timesup and disconnected are won. The names follow,
    // as in "caro-lose" and "quit-win".
    bool userWins = false;
    for (const auto& [name, reason] : reasons) {
        table(studio, Role::Host, GAME_STATUS.PLAYING).showFinishGame(userWins, reason, userWins ? 9'500 : 1'250'000);
        studio.wait(300ms);
        studio.shoot(std::string(name) + (userWins ? "-win" : "-lose"));
        userWins = !userWins;
    }
    // A win with nothing at stake, seen from the guest's seat; closing the result uncovers the
    // prompt beneath it.
    table(studio, Role::Guest, GAME_STATUS.PLAYING).showFinishGame(true, GAME_DATA.NORMAL, 0);
    studio.tapPicture("btn_end_close.png");
    studio.shoot("prompt");
}

void tableInfo(Studio& studio)
{
    // The first table has a password and the second leaves it out, so both forms of the dialog are
    // seen.
    table(studio, Role::Guest, GAME_STATUS.WAITING)
        .showInfo({.number = 42, .bet = 12'500, .time = 300s, .password = "4821"});
    studio.shoot("password");
    table(studio, Role::Host, GAME_STATUS.PLAYING).showInfo({.number = 1234, .bet = 2'000'000, .time = 90s});
    studio.shoot("open");
}

void viewers(Studio& studio)
{
    // None, a few and a long list; the count also names the picture.
    for (const int count : {0, 3, 12}) {
        table(studio, Role::Host, GAME_STATUS.PLAYING).showViewerList(people(count));
        studio.shoot(std::to_string(count));
    }
}

void invitees(Studio& studio)
{
    auto& view = table(studio, Role::Host, GAME_STATUS.NEW, false);
    // The list is opened before it has any names, which is the state for the first picture. Both
    // names tapped below are among the first six that the helper returns.
    view.showInviteeList();
    studio.shoot("empty");
    view.updateInviteList(people(6));
    studio.tapText("songma");
    studio.tapText("kyvuong");
    studio.shoot("invited");
}

const Entries entries{
    {"caro-bars", bars},       {"caro-end-game", endGame},  {"caro-table-info", tableInfo},
    {"caro-viewers", viewers}, {"caro-invitees", invitees},
};

}  // namespace
}  // namespace gallery
