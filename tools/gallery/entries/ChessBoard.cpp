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
Board& showBoard(Studio& studio, protocol::Role role, Variant variant)
{
    auto& view = studio.view();
    view.clear();
    auto& room = view.addGroup(view.toLocal({Constants::ORIGIN_X, Constants::ORIGIN_Y}));
    auto& board = room.add<Board>(*global().network,
                                  Board::Options{.isMyTurn = true,
                                                 .role = role,
                                                 .isMystery = variant == Variant::Mystery,
                                                 .pawns = protocol::chess::toWire(startingSetup(variant).pawns)});
    board.start();
    return board;
}

/// Plays the user's move, and hands the board an answer that is given as the opponent's board draws it.
void exchange(Studio& studio, Board& board, Game& opponent, Move own, Move answer)
{
    base::Lifetime listening;
    board.chineseChessBoardEvent.listen(listening, [&](const views::chess::BoardEvent& event) {
        if (const auto* move = std::get_if<views::chess::OwnMove>(&event)) {
            opponent.apply(protocol::chess::toRules(move->record).value());
            board.updateOpponentChess({.data = base::toJson(protocol::chess::toWire(opponent.play(answer).record))});
        }
    });
    studio.tap(centerOf(own.from));
    studio.tap(centerOf(own.to));
    studio.wait(400ms);
}

Game opponentAt(rules::Seat seat, Variant variant)
{
    return {Viewpoint::player(seat), startingSetup(variant), [](int low, int high) { return (low + high) / 2; }};
}

void hostInCheck(Studio& studio)
{
    auto& board = showBoard(studio, protocol::Role::Host, Variant::Normal);
    auto guest = opponentAt(rules::Seat::Guest, Variant::Normal);
    exchange(studio, board, guest, {{8, 2}, {8, 5}}, {{8, 2}, {8, 5}});
    exchange(studio, board, guest, {{7, 3}, {6, 3}}, {{8, 5}, {4, 5}});
    studio.tap(centerOf({8, 8}));
    studio.wait(500ms);
}

void guestAtMysteryTable(Studio& studio)
{
    auto& board = showBoard(studio, protocol::Role::Guest, Variant::Mystery);
    auto host = opponentAt(rules::Seat::Host, Variant::Mystery);
    exchange(studio, board, host, {{7, 3}, {6, 3}}, {{7, 1}, {6, 1}});
    studio.tap(centerOf({8, 8}));
}

void artworkSets(Studio& studio)
{
    for (const std::string set : {"001", "002", "003", "004"}) {
        global().settings.graphicsPath = set;
        hostInCheck(studio);
        studio.shoot(set + "-check");
        guestAtMysteryTable(studio);
        studio.shoot(set + "-mystery");
    }
}

const Entries entries{{"chess-board", artworkSets}};

}  // namespace
}  // namespace gallery
