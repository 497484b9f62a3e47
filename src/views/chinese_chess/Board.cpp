/*
 * Plays the moves of both sides on one board, driven by a frame listener. Taps and broadcasts are
 * only stored as they arrive; `runFrame` takes one of them when `turn_` allows it. An accepted
 * move changes `game_` first, then `slide` sets `turn_` to `Waiting` and moves the picture, and
 * the finish method given to `slide` hands the turn on. Nothing else is played in between, so the
 * pictures catch up with `game_` before the next move.
 */
#include "views/chinese_chess/Board.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/MessageBar.h"
#include "core/Network.h"
#include "core/util/Random.h"
#include "core/util/Sound.h"
#include "protocol/chess/BoardReports.h"
#include "rules/chess/Moves.h"
#include "views/chinese_chess/BoardMarkers.h"
#include "views/chinese_chess/BoardPieces.h"
#include "views/chinese_chess/Objects.h"

#include <cmath>

namespace views::chess {
namespace {

using namespace rules::chess;
using Constants::GAME_DATA, Constants::GAME_STATUS, Constants::GROUP, Constants::MUI, Constants::TYPE;
namespace wire = protocol::chess;

constexpr auto ownSlideTime = 100ms;
constexpr auto receivedSlideTime = 80ms;

/// How far the room may stand from its centre and still count as there.
constexpr double centerTolerance = 0.5;

// Every role other than `Viewer` and `Guest` gets the host's seat.
Viewpoint viewpointOf(protocol::Role role)
{
    if (role == protocol::Role::Viewer)
        return Viewpoint::viewer();
    return Viewpoint::player(role == protocol::Role::Guest ? rules::Seat::Guest : rules::Seat::Host);
}

Game newGame(const Board::Options& options)
{
    // The seed is set before the game receives `Util::random` as its source of chance.
    Util::initializeRandomSeed();
    return {viewpointOf(options.role), wire::toSetup(options.isMystery, options.pawns, options.deletedPawns),
            Util::random};
}

const protocol::Id& tableId()
{
    return global().cookies.chineseChess.tableId;
}

}  // namespace

// `pieces_` is built from `game_`, so `game_` must stay declared before it in the class. The
// marker layer is added after the pieces and so lies over them. A viewer starts at once and with
// `Turn::Others`, whatever `isMyTurn` says, which keeps its taps from ever being played.
Board::Board(core::Network& network, const Options& options)
    : Group({Constants::ABS_ORIGIN_X, Constants::ABS_ORIGIN_Y}), network_(network), game_(newGame(options)),
      pieces_(add<BoardPieces>(game_.grid(), game_.viewpoint())), markers_(add<BoardMarkers>()),
      started_(game_.viewpoint().isViewer),
      turn_(options.isMyTurn && !game_.viewpoint().isViewer ? Turn::Own : Turn::Others)
{
    // Added after both layers, the picture would cover them if it stayed in front.
    addBoardPicture(*this).toBack();

    // Both end with the layers, which `close` removes.
    engine::runtime().enterFrame.listen(pieces_.lifetime(), [this] { runFrame(); });
    engine::runtime().input().tap.listen(pieces_.lifetime(), [this](const Tap& tap) { noteTap(tap); });
}

void Board::start()
{
    started_ = true;
}

void Board::updateOpponentChess(const protocol::ServerMessage& message)
{
    received_.push_back(message.data);
}

void Board::close()
{
    clear();
}

/// A finger that moves on, as one does to open a side panel from the edge of the board, plays nothing.
void Board::noteTap(const Tap& tap)
{
    // Only the square is kept, and a second tap before the next frame replaces the first.
    if (std::abs(toStage({}).x) < centerTolerance)
        tapped_ = squareAt(toLocal(tap.position));
}

void Board::runFrame()
{
    // Taken out before any test, so that a tap made before the start, during a slide or in the
    // other side's turn is dropped and not played later.
    const auto tapped = std::exchange(tapped_, std::nullopt);
    if (!started_)
        return;

    if (turn_ == Turn::Own && !stopped_) {
        // Armed at the start and after each received move, the test runs once per turn, ahead of
        // the tap. Run in every frame, it would repeat its sound and its messages.
        if (std::exchange(mateTestArmed_, false))
            testForMate();
        if (tapped)
            takeTap(*tapped);
    } else if (turn_ == Turn::Others && !received_.empty()) {
        // Moved out before `pop_front`, which destroys the element. The rest of the queue waits
        // until the slide of this move has ended.
        const base::Json data = std::move(received_.front());
        received_.pop_front();
        applyReceived(data);
    }
}

void Board::testForMate()
{
    if (!showCheckOn(Side::Bottom))
        return;
    Util::playSound("be_checked.mp3");
    if (!isMated(game_.grid(), Side::Bottom))
        return;
    chineseChessBoardEvent.emit(Checkmate{});
    network_.tcpSend(
        {GROUP.CHINESE_CHESS, TYPE.FINISHES_CHINESE_CHESS_TABLE,
         wire::FinishRequest{tableId(), global().user.username, GAME_STATUS.FINISHED, GAME_DATA.CHECKMATED}});
}

// A tap on a bottom piece selects it, or changes the selection. A tap elsewhere is the target of
// the selected piece, and means nothing without one. After a refused move the selection and its
// dots stay, so the user can tap another target.
void Board::takeTap(Square square)
{
    if (const auto& piece = game_.grid()[square]; piece && piece->side == Side::Bottom) {
        selected_ = square;
        markers_.showSelection(square, game_.targetsOf(square));
        Util::playSound("tap_on_pawn.mp3");
        return;
    }
    if (!selected_)
        return;
    switch (const Move move{*selected_, square}; game_.judge(move)) {
    case Verdict::Allowed: return slide(game_.play(move), ownSlideTime, &Board::finishOwnMove);
    case Verdict::TooManyChecks: return global().messageBarView->show(MUI.CHECK_LIMIT_REACHED_LABEL);
    case Verdict::Illegal: return;
    }
}

// The record gets its table here, before it is raised. The old check mark goes first, so that a
// mark seen afterwards belongs to this move; the callback in `slide` relies on that when it picks
// the sound.
void Board::finishOwnMove(const Played& played)
{
    turn_ = Turn::Others;
    auto record = wire::toWire(played.record);
    record.tableId = tableId();
    chineseChessBoardEvent.emit(OwnMove{std::move(record)});

    markers_.hideCheck();
    if (showCheckOn(Side::Top))
        Util::playSound("check.mp3");
}

void Board::applyReceived(const base::Json& data)
{
    markers_.hideCheck();
    const auto record = wire::toRules(base::fromJson<wire::MoveRecord>(data));
    // A record that cannot be turned into a move of the rules never reaches `game_` and is refused
    // as `NoSuchPiece`.
    const auto result = record ? game_.apply(*record) : Refusal::NoSuchPiece;
    if (const auto* played = std::get_if<Played>(&result))
        slide(*played, receivedSlideTime, &Board::finishReceivedMove);
    else
        refuse(data, std::get<Refusal>(result));
}

// For a player the check is not shown here but by `testForMate` in a later frame, once the turn is
// `Own`. A viewer has no such turn, so both sides are tested at once. There is one mark: if both
// were attacked, the bottom side's would remain.
void Board::finishReceivedMove(const Played& played)
{
    if (!game_.viewpoint().isViewer) {
        turn_ = Turn::Own;
        mateTestArmed_ = true;
        return;
    }
    turn_ = Turn::Others;
    if (!played.record.hidden) {
        showCheckOn(Side::Top);
        showCheckOn(Side::Bottom);
    }
}

/// A player's board then waits to be replaced; a viewer's goes on.
void Board::refuse(const base::Json& data, Refusal refusal)
{
    // A viewer sends no report and keeps `Turn::Others`, so the next queued move is tried in the
    // following frame. Both kinds of board ask for the table again.
    if (!game_.viewpoint().isViewer) {
        turn_ = Turn::Waiting;
        network_.tcpSend({GROUP.CHINESE_CHESS, TYPE.REPORT_HACKED_MOVE, wire::hackedMoveReport(data, refusal, game_)});
    }
    network_.tcpSend({GROUP.CHINESE_CHESS, TYPE.GET_DETAILS_OF_CHINESE_CHESS_TABLE,
                      wire::DetailsRequest{.tableId = tableId(), .includePawns = true}, Constants::TAG::FORCE});
}

void Board::slide(const Played& played, Duration time, Finish finish)
{
    turn_ = Turn::Waiting;
    selected_.reset();
    markers_.hideSelection();
    markers_.showLastMove(played.move);
    // `played` is captured by value because the callback runs after the caller's reference may
    // have ended. `reveal` comes first, so that the piece shows its face before the finish method
    // raises events.
    pieces_.slide(played.move, time, [this, played, finish] {
        reveal(played);
        (this->*finish)(played);
        // The quiet sound is left for a move that neither captured nor left a check mark, since
        // those have sounds of their own.
        if (!played.captured && !markers_.isShowingCheck())
            Util::playSound("place_chess.mp3");
    });
    if (played.captured)
        announceCapture(played);
}

// Needs `played.captured` to be set. The bottom side wins when the lost piece belonged to the top:
// a piece whose owner sits on top gives `win` true, for either player. The picture's name is
// passed on only if the captured piece has an `indicator`.
void Board::announceCapture(const Played& played)
{
    const Captured& captured = *played.captured;
    const bool win = game_.viewpoint().sideOf(captured.owner) == Side::Top;
    Util::playSound(win ? "win_chess.mp3" : "lose_chess.mp3");
    chineseChessBoardEvent.emit(EatingChess{win, played.capturedHidden,
                                            captured.indicator ? std::optional(picturePath(captured)) : std::nullopt});
}

// Runs on arrival, when `game_` already holds the revealed piece on the target square; `put` then
// swaps the picture that has just slid there.
void Board::reveal(const Played& played)
{
    if (played.record.openChess)
        pieces_.put(*game_.grid()[played.move.to], played.move.to);
    else if (played.record.hidden)
        chineseChessBoardEvent.emit(ErrorChess{});
}

/// False, showing nothing, when the side is not in check.
bool Board::showCheckOn(Side side)
{
    if (!isAttacked(game_.grid(), side))
        return false;
    markers_.showCheck(*findGeneral(game_.grid(), side));
    chineseChessBoardEvent.emit(Check{side});
    return true;
}

}  // namespace views::chess
