/*
 * Plays the user and the house players at one table, a small step at a time. `gather` seats
 * everyone and brings the user into the room, and only then can the referee be made. Each start of
 * a game draws who is to resign and from which version on. After that `letOthersAct` drives the
 * house players by the server's table, while `letUserAct` taps what the client shows. Both hold
 * back from a new game while the referee keeps a result on the screen for reading.
 */
#include "ChessSitting.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "local_server/chess/House.h"
#include "local_server/chess/MoveChoice.h"
#include "rules/chess/Moves.h"
#include "scenes/Navigation.h"
#include "scenes/Services.h"
#include "scenes/chinese_chess/room/Room.h"
#include "views/chinese_chess/Objects.h"

namespace soak {
namespace {

using namespace Constants;
using namespace local_server::chess;
using protocol::Role;

constexpr protocol::Money fortune = 100'000;
constexpr int glancesPerAction = 2;

// In moves of either player. Now and then a game may go on to its natural end.
constexpr int usualLimit = 40;
constexpr int rareLimit = 200;
constexpr int gamesPerLongOne = 8;

HousePlayer& housePlayer(rig::Rig& rig, Seat seat)
{
    // Each seat has its own house player. The one whose seat the user takes is never seated, and
    // `letOthersAct` passes over him.
    return house(rig.server()).player(seat == Seat::Host ? "Rival" : "Other");
}

/// Seats everyone at a new table, and takes the user to it.
Table& gather(rig::Rig& rig, Dice& dice, Role role, const protocol::chess::CreateTable& terms)
{
    house(rig.server()).seed = static_cast<unsigned>(dice.next());
    auto& user = rig.account(global().user.username);
    HousePlayer& host = housePlayer(rig, Seat::Host);
    HousePlayer& guest = housePlayer(rig, Seat::Guest);
    // Client and server must start from the same sum, since the referee takes its first balance
    // from the account and then expects both to follow.
    global().user.money = user.money = host.account().money = guest.account().money = fortune;

    Table& table = role == Role::Host ? tables(rig.server()).open(user, terms) : *host.host(terms);
    // A host or a viewer needs a house player as guest; a user who is the guest fills that chair
    // himself, through the join button below.
    if (role != Role::Guest)
        guest.sitAt(table);
    scenes::services().tableJoin.request({.tableId = table.id, .roomType = GAME_DATA.ROOMFREE});
    if (role == Role::Guest)
        rig.tapText(MUI.JOIN_BUTTON_LABEL);
    rig.waitScene(*scenes::chessRoomFor(role));
    // The scene can be up before its board is. The referee reads the board as soon as it is made,
    // so the wait must end first.
    rig.waitUntil([] { return currentRoom().display.view() != nullptr; });
    return table;
}

}  // namespace

// `table_` is declared before `referee_`, so `gather` has finished by the time the referee looks
// for the room.
ChessSitting::ChessSitting(rig::Rig& rig, Dice& dice, Role role, const protocol::chess::CreateTable& terms)
    : rig_(rig), dice_(dice), table_(gather(rig, dice, role, terms)), referee_(rig, table_)
{
    tables(rig.server()).gameStarted.listen(lifetime_, [this](const Table&) { planGame(); });
}

void ChessSitting::planGame()
{
    // If a game starts at version 10 and the dice give 25, the resigner gives up once the table
    // has reached 35.
    lastVersion_ = table_.version + dice_.between(2, dice_.oneIn(gamesPerLongOne) ? rareLimit : usualLimit);
    resigner_ = dice_.oneIn(2) ? Seat::Host : Seat::Guest;
}

void ChessSitting::letOthersAct()
{
    for (const Seat seat : {Seat::Host, Seat::Guest}) {
        // An absent player is passed over before the dice are thrown, so he uses up none of their
        // numbers.
        if (HousePlayer& player = housePlayer(rig_, seat); player.table() && dice_.oneIn(glancesPerAction))
            letAct(player, seat);
    }
}

void ChessSitting::letAct(HousePlayer& player, Seat seat)
{
    if (table_.isPlaying()) {
        // The resigner need not wait for his turn. If he is the user, the house player plays on
        // until `takeTurn` resigns.
        if (hasLastedLongEnough() && seat == resigner_)
            player.resign();
        else if (seat == table_.turn)
            player.play();
    } else if (!table_.isOnBreak && !referee_.isReading()) {
        if (seat == Seat::Guest && table_.status == GAME_STATUS.WAITING)
            player.ready();
        else if (seat == Seat::Host && table_.status == GAME_STATUS.READY)
            player.start();
    }
}

void ChessSitting::letUserAct()
{
    // Comes before any tap, and also while a result is being read, so that each call checks the
    // board.
    referee_.checkPosition();
    const auto& match = currentRoom().match;
    if (referee_.isReading() || !dice_.oneIn(glancesPerAction))
        return;
    // Asked before the role, because a viewer too has to close the result that covers his board.
    if (showsFinishLayer())
        return leaveResult();
    if (match.isViewer())
        return;

    if (match.isPlaying())
        takeTurn();
    else if (match.role == Role::Host && match.gameData.status == GAME_STATUS.READY)
        tapIfShown("Start (");
    else if (match.role == Role::Guest && match.gameData.status == GAME_STATUS.WAITING)
        tapIfShown("Ready (");
}

void ChessSitting::takeTurn()
{
    const auto& room = currentRoom();
    const auto& game = room.display.board()->game();
    if (table_.isPlaying() && hasLastedLongEnough() && table_.seatOf(referee_.user()) == resigner_)
        return resign();
    if (!room.match.isMyTurn)
        return;

    const auto move = chooseMove(game, true, [this](int low, int high) { return dice_.between(low, high); });
    if (!move) {
        // The board reports a mate. Whoever merely has no move must resign.
        if (!isMated(game.grid(), rules::chess::Side::Bottom))
            resign();
        return;
    }
    rig_.tap(views::chess::centerOf(move->from));
    // The result may arrive between the two taps, and the second would then fall on its layer
    // instead of the board.
    if (!showsFinishLayer())
        rig_.tap(views::chess::centerOf(move->to));
}

void ChessSitting::resign()
{
    if (!rig_.showsPicture("btn_resign.png"))
        return;
    rig_.tap(rig_.boxOfPicture("btn_resign.png").center());
    // The button only brings up a question, and the game is given up by the tap on its answer.
    if (rig_.shows(MUI.RESIGN_LABEL))
        rig_.tapText(MUI.OK_BUTTON_LABEL);
}

/// Between the games of a match the tap on the table does nothing.
void ChessSitting::leaveResult()
{
    if (rig_.shows(MUI.CLOSE_BUTTON_LABEL))
        tapIfShown(MUI.CLOSE_BUTTON_LABEL);
    else
        rig_.tap(views::chess::centerOf({1, 5}));
}

void ChessSitting::tapIfShown(std::string_view text)
{
    if (rig_.shows(text))
        rig_.tap(rig_.boxOfText(text).center());
}

}  // namespace soak
