/*
 * Shows the caro board alone, without a room or a server, in three positions photographed one
 * after another in a single entry. Each pose builds a new board from stone snapshots, then brings
 * it to its state through an opponent's message or through touches fed to the input. Cells are
 * turned into stage points by the board itself, so the poses do not depend on its layout.
 */
#include "core/Constants.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "gallery/Gallery.h"
#include "views/caro/Board.h"

namespace gallery {
namespace {

using engine::Point;
using engine::TouchPhase;
using protocol::Role;
using rules::caro::Cell;
using views::caro::Board;

/// Bars above and below the board, as a table has them.
void addBars(engine::Group& room)
{
    using Constants::HEIGHT, Constants::WIDTH;
    // The two bars share equally what the board and the action bar leave of the height. With 100
    // units left, each would be 50 high and the upper one centred at 25.
    const double barHeight = (HEIGHT - Constants::BOARD_IMG_HEIGHT - Constants::ACTION_BAR_HEIGHT) / 2;
    for (const double y : {barHeight / 2, HEIGHT - Constants::ACTION_BAR_HEIGHT - barHeight / 2})
        room.addRect({WIDTH, barHeight}, {WIDTH / 2, y}, engine::palette::panel).blockTouches();
    room.addRect({WIDTH, Constants::ACTION_BAR_HEIGHT}, {WIDTH / 2, HEIGHT - Constants::ACTION_BAR_HEIGHT / 2},
                 engine::palette::lacquer);
}

// Clearing the view drops the board of the pose before, so a reference from an earlier call must
// not be used after this one. The bars are added after the board to lie over it when it is zoomed.
Board& showBoard(Studio& studio, Board::Options options)
{
    auto& view = studio.view();
    view.clear();
    auto& room = view.addGroup(view.toLocal({Constants::ORIGIN_X, Constants::ORIGIN_Y}));
    room.addRect({Constants::WIDTH, Constants::HEIGHT}, {Constants::WIDTH / 2, Constants::HEIGHT / 2},
                 engine::palette::black);
    auto& board = room.add<Board>(options);
    addBars(room);
    board.start();
    studio.wait(300ms);
    return board;
}

protocol::ServerMessage moveOf(Role player, Cell cell)
{
    // On the wire x is the row and y the column, both counted from 0: row 7, column 9 is sent as x
    // 6, y 8.
    return {.data =
                base::Json::object({{"player", static_cast<int>(player)}, {"x", cell.row - 1}, {"y", cell.col - 1}})};
}

/// The second stone has marked the zone, and the host's finger rests outside it.
void opening(Studio& studio)
{
    Board& board = showBoard(studio, {.isHostTurn = false, .hostMovesSnapshot = {{8, 8}}});
    board.updateOpponentChess(moveOf(Role::Guest, {9, 7}));
    studio.wait(100ms);
    engine::runtime().input().feedTouch(TouchPhase::Began, board.centreOnStage({12, 9}));
    studio.wait(100ms);
    studio.shoot("opening");
    // Cancelling lifts the finger without a normal end, so that no touch is still down when the
    // next pose starts.
    engine::runtime().input().feedTouch(TouchPhase::Cancelled, board.centreOnStage({12, 9}));
}

/// The guest's stone has made five on a slant.
void five(Studio& studio)
{
    Board& board = showBoard(studio, {.isHostTurn = false,
                                      .role = Role::Guest,
                                      .hostMovesSnapshot = {{8, 8}, {9, 9}, {7, 7}, {10, 10}, {11, 4}, {4, 10}},
                                      .guestMovesSnapshot = {{6, 6}, {10, 5}, {9, 6}, {8, 7}, {6, 9}}});
    // This stone fills the gap between {10, 5}, {9, 6}, {8, 7} and {6, 9}; the two numbers of each
    // cell in the line add up to 15.
    studio.tap(board.centreOnStage({7, 8}));
    studio.wait(500ms);
    studio.shoot("five");
}

/// Spread to twice the size over the middle of the board.
void zoomed(Studio& studio)
{
    Board& board = showBoard(
        studio, {.hostMovesSnapshot = {{8, 8}, {9, 9}, {6, 8}}, .guestMovesSnapshot = {{9, 8}, {7, 9}, {10, 7}}});
    auto& input = engine::runtime().input();
    const Point middle = board.centreOnStage({8, 8});
    const Point reach{30, 0};
    input.feedTouch(TouchPhase::Began, middle - reach, 1);
    input.feedTouch(TouchPhase::Began, middle + reach, 2);
    studio.wait(50ms);
    // The fingers start 60 units apart, at -30 and +30 from the middle. Moving the second to +90
    // makes the distance 120, which is the factor of two.
    input.feedTouch(TouchPhase::Moved, middle + reach * 3, 2);
    studio.wait(50ms);
    input.feedTouch(TouchPhase::Ended, middle + reach * 3, 2);
    input.feedTouch(TouchPhase::Ended, middle - reach, 1);
    studio.wait(500ms);
    studio.shoot("zoomed");
}

void states(Studio& studio)
{
    opening(studio);
    five(studio);
    zoomed(studio);
}

const Entries entries{{"caro-board", states}};

}  // namespace
}  // namespace gallery
