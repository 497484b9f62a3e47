/*
 * Shows the Chinese chess board with moves made by real taps and answered by a second game that
 * plays the opponent. That game starts from the same setup in the other seat; it applies the
 * user's move, plays a given answer, and its record goes back to the board as a server message.
 * Both sides must therefore stay in step, and an answer has to be legal where it is played. The
 * poses cover a check, a mystery table in each set of artwork, and the limit on repeated checks.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "gallery/Gallery.h"
#include "views/chinese_chess/Board.h"
#include "views/chinese_chess/Objects.h"

namespace gallery {
namespace {

using namespace rules::chess;
using views::chess::Board;
using views::chess::centerOf;

/// A board on which the user has the first move.
Board& showBoard(Studio& studio, protocol::Role role, const Setup& setup)
{
    // The view is cleared first, so a board from an earlier call must not be used after this one.
    auto& view = studio.view();
    view.clear();
    auto& room = view.addGroup(view.toLocal({Constants::ORIGIN_X, Constants::ORIGIN_Y}));
    auto& board = room.add<Board>(*global().network, Board::Options{.isMyTurn = true,
                                                                    .role = role,
                                                                    .isMystery = setup.variant == Variant::Mystery,
                                                                    .pawns = protocol::chess::toWire(setup.pawns)});
    board.start();
    return board;
}

/// Plays the user's move, and hands the board an answer that is given as the opponent's board draws it.
void exchange(Studio& studio, Board& board, Game& opponent, Move own, Move answer)
{
    // The listener lasts as long as this object. It captures the arguments by reference, so it has
    // to be gone when the function returns, and a second exchange must not find it still
    // answering.
    base::Lifetime listening;
    board.chineseChessBoardEvent.listen(listening, [&](const views::chess::BoardEvent& event) {
        if (const auto* move = std::get_if<views::chess::OwnMove>(&event)) {
            opponent.apply(protocol::chess::toRules(move->record).value());
            // The opponent's squares are counted from its own side: row r and column c here are 11
            // - r and 10 - c there.
            board.updateOpponentChess({.data = base::toJson(protocol::chess::toWire(opponent.play(answer).record))});
        }
    });
    // The two taps pick the piece and its target; the wait leaves time for the move and its answer
    // to be drawn.
    studio.tap(centerOf(own.from));
    studio.tap(centerOf(own.to));
    studio.wait(400ms);
}

Game opponentAt(rules::Seat seat, const Setup& setup)
{
    // The middle of the range takes the place of a random pick, so a mystery table turns out the
    // same on each run: from 1 to 4 it gives 2.
    return {Viewpoint::player(seat), setup, [](int low, int high) { return (low + high) / 2; }};
}

void hostInCheck(Studio& studio)
{
    auto& board = showBoard(studio, protocol::Role::Host, startingSetup(Variant::Normal));
    auto guest = opponentAt(rules::Seat::Guest, startingSetup(Variant::Normal));
    exchange(studio, board, guest, {{8, 2}, {8, 5}}, {{8, 2}, {8, 5}});
    // The answer takes the middle soldier at {4, 5}, which is {7, 5} on the user's side. With the
    // user's own cannon on {8, 5} as the screen, the guest's cannon now checks the general.
    exchange(studio, board, guest, {{7, 3}, {6, 3}}, {{8, 5}, {4, 5}});
    // The other cannon is picked up while the check stands, to show what it may still do.
    studio.tap(centerOf({8, 8}));
    studio.wait(500ms);
}

void guestAtMysteryTable(Studio& studio)
{
    auto& board = showBoard(studio, protocol::Role::Guest, startingSetup(Variant::Mystery));
    auto host = opponentAt(rules::Seat::Host, startingSetup(Variant::Mystery));
    exchange(studio, board, host, {{7, 3}, {6, 3}}, {{7, 1}, {6, 1}});
    studio.tap(centerOf({8, 8}));
}

void artworkSets(Studio& studio)
{
    for (const std::string set : {"001", "002", "003", "004"}) {
        // The set is chosen before the boards are built, so that they load their pictures from it.
        global().settings.graphicsPath = set;
        hostInCheck(studio);
        studio.shoot(set + "-check");
        guestAtMysteryTable(studio);
        studio.shoot(set + "-mystery");
    }
}

/// The chariot has checked four times in a row, and the general has stepped aside each time: its fifth check gets
/// no dot, and a tap there says why.
void checkLimit(Studio& studio)
{
    using rules::Seat;
    const Setup setup{.pawns = {{.square = {10, 6}, .kind = Kind::General, .player = Seat::Host},
                                {.square = {9, 5}, .kind = Kind::Advisor, .player = Seat::Host},
                                {.square = {7, 3}, .kind = Kind::Soldier, .player = Seat::Host},
                                {.square = {5, 1}, .kind = Kind::Chariot, .player = Seat::Host},
                                {.square = {1, 4}, .kind = Kind::General, .player = Seat::Guest},
                                {.square = {3, 7}, .kind = Kind::Elephant, .player = Seat::Guest},
                                {.square = {4, 9}, .kind = Kind::Soldier, .player = Seat::Guest}}};
    auto& board = showBoard(studio, protocol::Role::Host, setup);
    auto guest = opponentAt(Seat::Guest, setup);
    for (int check = 0; check < 4; ++check) {
        // The chariot goes to columns 4, 5, 4, 5, coming from column 1 the first time and from the
        // other of the two afterwards. The general, at column 10 - 4 = 6 on its own side, steps to
        // 5 and back, so it ends on column 4 as seen here.
        const int column = 4 + check % 2;
        exchange(studio, board, guest, {{5, check == 0 ? 1 : 9 - column}, {5, column}},
                 {{10, 10 - column}, {10, 1 + column}});
    }
    // The chariot now stands on column 5, and column 4 would be the fifth check.
    studio.tap(centerOf({5, 5}));
    studio.tap(centerOf({5, 4}));
    studio.wait(300ms);
    studio.shoot();
}

const Entries entries{{"chess-board", artworkSets}, {"chess-board-check-limit", checkLimit}};

}  // namespace
}  // namespace gallery
