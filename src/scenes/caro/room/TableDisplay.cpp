/*
 * Builds the board and the room view from the match and fills the view with players, wins and
 * status. initialize reads everything from the match, so new details must be stored there before
 * it is called. Listeners stay on the display's own signals, to which each new pair is connected
 * again.
 */
#include "scenes/caro/room/TableDisplay.h"

#include "protocol/caro/Stones.h"
#include "scenes/caro/room/Match.h"

namespace scenes::caro {
namespace {

using views::caro::Board;
using views::caro::RoomView;

// A missing snapshot gives no cells, so the board starts empty.
std::vector<rules::caro::Cell> cells(const std::optional<base::Json>& snapshot)
{
    return snapshot ? protocol::caro::cellsOfSnapshot(*snapshot) : std::vector<rules::caro::Cell>{};
}

}  // namespace

void TableDisplay::initialize()
{
    // The old board is closed while the handle still reaches it; after remove it could not be.
    if (auto* board = board_.get())
        board->close();
    board_.remove();
    view_.remove();

    const MatchDetails& details = match_.details;
    auto& board = layer_.add<Board>(Board::Options{.isHostTurn = details.isHostTurn,
                                                   .role = match_.role,
                                                   .hostMovesSnapshot = cells(details.hostMovesSnapshot),
                                                   .guestMovesSnapshot = cells(details.guestMovesSnapshot)});
    board.gomokuBoardEvent.listen(board.lifetime(),
                                  [this](const views::caro::BoardEvent& event) { boardEvent.emit(event); });
    if (match_.isPlaying())
        board.start();
    board_ = board;

    // Added after the board, so that it lies above it in the layer.
    auto& view = layer_.add<RoomView>(match_.role, details.timeForOneStep);
    view.gomokuBoardEvent.listen(view.lifetime(),
                                 [this](const views::caro::RoomEvent& event) { roomEvent.emit(event); });
    view_ = view;
    // Comes after the handle is set, since fillView works through view_ and does nothing without
    // it.
    fillView();
}

void TableDisplay::fillView() const
{
    auto* view = view_.get();
    if (!view)
        return;
    view->updateTopView(match_.top(), match_.topWins());
    view->updateBottomView(match_.bottom(), match_.bottomWins());
    // Details may come without a viewer list; the view's count is then left alone and not set to
    // zero.
    if (match_.details.viewers)
        view->updateViewers(match_.details.viewers->size());
    view->updateStatus(match_.details.status);
}

}  // namespace scenes::caro
