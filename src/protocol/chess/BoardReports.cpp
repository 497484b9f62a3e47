/*
 * Completes a refused move's JSON with the reason and a drawing of the game's board, built cell by
 * cell.
 */
#include "protocol/chess/BoardReports.h"

#include "protocol/Codes.h"

namespace protocol::chess {
namespace {

using base::Json;
using namespace rules::chess;

Json cellOf(const Game& game, Square square)
{
    const auto& piece = game.grid()[square];
    if (!piece)
        return {};
    // The side is written as a seat, which depends on the game's viewpoint.
    return Json::object({{"code", piece->kind},
                         {"player", game.viewpoint().seatOf(piece->side)},
                         {"index", piece->index},
                         {"hidden", piece->hidden}});
}

Json clientBoard(const Game& game)
{
    Json::Array rows;
    // Squares count from 1 but JSON arrays from 0, so square {1, 1} ends up at [0][0].
    for (int row = 1; row <= rowCount; ++row) {
        Json::Array cells;
        for (int col = 1; col <= colCount; ++col)
            cells.push_back(cellOf(game, {row, col}));
        rows.push_back(Json::array(std::move(cells)));
    }
    return Json::array(std::move(rows));
}

}  // namespace

Json hackedMoveReport(Json move, Refusal refusal, const Game& game)
{
    // Every refusal except NoSuchPiece is reported as WRONG_STEP, including any added to `Refusal`
    // later.
    move.set("reason", refusal == Refusal::NoSuchPiece ? GAME_DATA.COULD_NOT_THE_CHESS : GAME_DATA.WRONG_STEP);
    move.set("clientBoard", clientBoard(game));
    return move;
}

}  // namespace protocol::chess
