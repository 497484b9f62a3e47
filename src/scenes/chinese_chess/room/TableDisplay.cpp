/*
 * Builds the board and the room view from the match, and passes their events on through signals
 * that outlast both. Listeners therefore register once and keep working when the pair is replaced.
 * The show methods copy the current match into the view and can be called at any time, since they
 * return early when there is none.
 */
#include "scenes/chinese_chess/room/TableDisplay.h"

#include "core/Global.h"
#include "scenes/chinese_chess/room/Match.h"

namespace scenes::chess {
namespace {

using namespace views::chess;

/// The only artwork at a table without a stake.
constexpr auto defaultArtwork = "003";

}  // namespace

// The listener lives as long as the layer, not the view, so it can be added before the first
// `initialize` and survives each rebuild.
void TableDisplay::on(RoomAction action, std::function<void()> handler)
{
    chineseChessEvent.listen(layer_.lifetime(), [action, handler = std::move(handler)](const RoomEvent& event) {
        if (event == RoomEvent(action))
            handler();
    });
}

void TableDisplay::initialize()
{
    const TableDetails& table = match_.gameData;
    if (match_.bet() == 0)
        global().settings.graphicsPath = defaultArtwork;

    // The old pair goes first, so that the layer never holds two boards or two views.
    releaseChessBoardResouces();
    board_ = layer_.add<Board>(*global().network, Board::Options{.isMyTurn = match_.isMyTurn,
                                                                 .role = match_.role,
                                                                 .isMystery = table.isMystery,
                                                                 .pawns = table.pawns,
                                                                 .deletedPawns = table.deletedPawns});
    // The board has to exist by now, because the view starts with its captured pieces.
    view_ = newChineseChessView(layer_, {.gameData = table,
                                         .role = match_.role,
                                         .eatingLists = board_->getEatingChess(),
                                         .isPinTopBar = global().cookies.isPinTopBar});
    // Each listener is bound to the object that it listens to, so it ends with that object at the
    // next rebuild.
    board_->chineseChessBoardEvent.listen(board_->lifetime(), [this](const BoardEvent& event) { hear(event); });
    view_->chineseChessEvent.listen(view_->lifetime(),
                                    [this](const RoomEvent& event) { chineseChessEvent.emit(event); });

    view_->stake().updateMoney(match_.bet());
    showPlayers();
    showViewers();
    showStatus();
}

void TableDisplay::releaseChessBoardResouces()
{
    board_.remove();
    view_.remove();
}

// Moves and mates are passed on for others to handle, while a capture is dealt with here. The
// captured piece is announced only to a player, and only if it was hidden and its name is known.
void TableDisplay::hear(const BoardEvent& event) const
{
    if (const auto* move = std::get_if<OwnMove>(&event)) {
        ownMove.emit(move->record);
    } else if (std::holds_alternative<Checkmate>(event)) {
        checkmate.emit();
    } else if (const auto* capture = std::get_if<EatingChess>(&event)) {
        updateDeathChessBars();
        showInfo();
        if (capture->win && capture->hidden && capture->name && !match_.isViewer())
            view_->captured().showEatingChess(*capture->name);
    }
}

void TableDisplay::showStatus() const
{
    if (!view_)
        return;
    view_->updateGameData(match_.gameData);
    view_->updateStatus(match_.gameData.status);
    view_->tournament().updateTournamentTimer();
}

// The win counts follow the seats. With the host at the bottom and a score of 2 to 1 for him, the
// top gets 1 and the bottom 2. A side without a player is skipped.
void TableDisplay::showPlayers() const
{
    if (!view_)
        return;
    const TableDetails& table = match_.gameData;
    const bool isHostAtBottom = match_.isHostAtBottom();
    if (const auto& player = match_.top())
        view_->updateTopView(*player, isHostAtBottom ? table.guestWinCount : table.hostWinCount);
    if (const auto& player = match_.bottom())
        view_->updateBottomView(*player, isHostAtBottom ? table.hostWinCount : table.guestWinCount);
}

void TableDisplay::showViewers() const
{
    if (!view_)
        return;
    auto viewers = match_.viewers();
    // The size is read before the list is moved away in the next call.
    view_->updateViewers(viewers.size());
    view_->updateViewersList(std::move(viewers));
}

void TableDisplay::showInfo() const
{
    if (!view_)
        return;
    const TableDetails& table = match_.gameData;
    // The board needs no check of its own, as it exists whenever the view does.
    view_->updateInfo(board_->getEatingChess(), match_.viewers(),
                      {.bet = match_.bet(), .time = table.time, .password = table.password, .number = table.number});
}

void TableDisplay::updateDeathChessBars() const
{
    if (!view_)
        return;
    const auto& captured = board_->getEatingChess();
    view_->captured().updateDeathChessTopBar(captured.blueList);
    view_->captured().updateDeathChessBottomBar(captured.redList);
}

}  // namespace scenes::chess
