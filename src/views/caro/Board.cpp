/*
 * Runs one caro board: it draws the stones, turns touches into the user's own moves and queues the
 * stones that the server reports. Moves are not made where they arrive. A tap or a message adds a
 * processor to a list, which runFrame works through once per frame, and both kinds of stone end in
 * place(). That updates the game, draws the stone, emits the events and passes the turn. A
 * listener may close the board during an event, so closed_ is checked again afterwards.
 */
#include "views/caro/Board.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/Logger.h"
#include "core/constants/Gomoku.h"
#include "core/util/Sound.h"
#include "engine/Input.h"
#include "engine/Picture.h"
#include "engine/Runtime.h"
#include "engine/Timer.h"
#include "protocol/caro/Stones.h"
#include "views/caro/Objects.h"

#include <algorithm>

namespace views::caro {
namespace {

using namespace Constants;
using protocol::Role;
using rules::caro::Cell;
using rules::caro::Line;
using rules::caro::Mark;

/// The measures centre the board's frame, BOARD_IMG_HEIGHT high, on the whole screen and set the paper a border below
/// its top, while a table's bars leave that room above the bottom strip. The board rises by half the strip and the
/// border, so that all of its paper lies between the bars.
double rise()
{
    return ACTION_BAR_HEIGHT / 2 + GOMOKU_BORDER;
}

constexpr Size stepSize{21, 21};
constexpr auto tablePicture = "table.png";

Size tableSize()
{
    return {GOMOKU_BOARD_IMG_WIDTH, GOMOKU_BOARD_IMG_HEIGHT};
}

/// Boards that listen to several fingers. A room makes the next board before it drops the last.
int multitouchBoards = 0;

// The constructor passes +1 and close() passes -1. When one board replaces another the count goes
// 1, 2, 1, so multi-touch stays on, where a plain flag would be cleared by the old board.
void countMultitouchBoard(int change)
{
    multitouchBoards += change;
    engine::runtime().input().setMultitouch(multitouchBoards > 0);
}

/// The middle of a cell, in the coordinates of the panned layer.
Point centreOf(Cell cell)
{
    // Cells count from 1, hence the half cell taken off: column 1 has its middle half a column
    // from the start of the paper, column 2 one and a half.
    return {GOMOKU_BOARDX + GOMOKU_IMAGE_BOARD_X + GOMOKU_ColWidth * cell.col - GOMOKU_ColWidth / 2,
            GOMOKU_BOARDY + GOMOKU_IMAGE_BOARD_Y + GOMOKU_RowWidth * cell.row - GOMOKU_RowWidth / 2};
}

const char* winPicture(Line line)
{
    switch (line) {
    case Line::Vertical: return "win_3@1_5x.png";
    case Line::Horizontal: return "win_1@1_5x.png";
    case Line::FallingRight: return "win_4@1_5x.png";
    case Line::RisingRight: return "win_2@1_5x.png";
    }
    // Reached only by a value outside the enumeration, as the switch covers the four lines.
    return "win_1@1_5x.png";
}

}  // namespace

Point Board::paperCorner()
{
    return {ABS_ORIGIN_X + GOMOKU_IMAGE_BOARD_X, ABS_ORIGIN_Y - rise() + GOMOKU_IMAGE_BOARD_Y};
}

// markOf reads role_ and hostMark_, so both must be initialised before preview_. A viewer has no
// mark, and its preview image falls back to X.
Board::Board(const Options& options)
    : Group({ABS_ORIGIN_X, ABS_ORIGIN_Y - rise()}), role_(options.role), hostMark_(options.hostMark),
      isHostTurn_(options.isHostTurn), content_(addGroup(BoardGestures::keptPan())), stones_(content_.addGroup()),
      overlay_(content_.addGroup()), preview_(overlay_.addImage(previewPicture(markOf(role_).value_or(Mark::X)),
                                                                {GOMOKU_CHESS_WIDTH, GOMOKU_CHESS_HEIGHT})),
      step_(overlay_.addImage(caroPicture("step.png"), stepSize)),
      gestures_(*this, content_, subscriptions_, [this] { return mayTap(); })
{
    global().logger->write(core::LogLevel::Info, "CARO_BOARD: INITIALIZE");
    rebuild(options);
    // The table is added after the groups for stones and overlay, so it must go to the back or it
    // would cover them.
    content_
        .addImage(caroPicture(tablePicture), tableSize(), {GOMOKU_IMAGE_BOARD_X, GOMOKU_IMAGE_BOARD_Y}, anchor::TopLeft)
        .toBack();
    preview_.setVisible(false);
    step_.setVisible(false);
    gestures_.pullBack(GOMOKU_LIMIT_RETURN_MOVE_DURATION);
    // Frame stays in the list for good, because run() returns true for it. The stone processors
    // come and go behind it.
    processors_.push_back(Processor::Frame);

    // Holding each finger that it takes, the board hears its end even where it lifts over a bar.
    engine::runtime().enterFrame.listen(subscriptions_, [this] { runFrame(); });
    touch.listen(subscriptions_, [this](const Touch& step) {
        follow(step);
        return true;
    });
    countMultitouchBoard(+1);
}

Board::~Board()
{
    close();
}

void Board::start()
{
    input_ = InputState::Playing;
}

/// A viewer may hear both players' stones within one frame: the second is judged on the board that the first makes.
Verdict Board::updateOpponentChess(const protocol::ServerMessage& message)
{
    const auto stone = base::fromJson<protocol::caro::ReceivedStone>(message.data);
    // The stone is judged on the board as it will be once the queue is placed, not on game_, which
    // lags behind until the next frames. A refused stone is not queued.
    if (const auto refusal = gameAhead().refusalAt(stone.cell().value_or(Cell{}))) {
        // Only the opening rule has a message type of its own; the other refusals share
        // VERIFY_INVALID_MOVE.
        const bool inZone = *refusal == rules::caro::Refusal::Opening;
        return {false, inZone ? protocol::TYPE.VERIFY_SECOND_MOVE : protocol::TYPE.VERIFY_INVALID_MOVE};
    }
    received_.push_back(stone);
    addProcessor(Processor::Received);
    return {};
}

void Board::close()
{
    // The destructor calls this again after an owner's close(). Without the exchange the board
    // would be counted down twice, and multi-touch could go off under another board.
    if (std::exchange(closed_, true))
        return;
    subscriptions_.end();
    countMultitouchBoard(-1);
}

void Board::moveBoardToCenter()
{
    global().gomoku = {GOMOKU_INIT_XMOVE, GOMOKU_INIT_YMOVE};
}

void Board::prepare()
{
    engine::runtime().pictures().prepare(caroPicture(tablePicture), tableSize());
}

bool Board::isOwnTurn() const
{
    // A viewer is neither host nor guest, so it is false for one at all times.
    return (role_ == Role::Host && isHostTurn_) || (role_ == Role::Guest && !isHostTurn_);
}

Point Board::centreOnStage(Cell cell) const
{
    // centreOf ignores the pan, which has to be added to get from the moving layer to the board's
    // own coordinates.
    return toStage(centreOf(cell) + gestures_.pan());
}

// Only adds stones and removes none, so it counts on an empty stones_ group.
void Board::rebuild(const Options& options)
{
    const Mark guestMark = other(hostMark_);
    game_ = rules::caro::Game({hostMark_, options.hostMovesSnapshot}, {guestMark, options.guestMovesSnapshot},
                              options.isHostTurn ? hostMark_ : guestMark);
    for (int col = 1; col <= rules::caro::colCount; ++col) {
        for (int row = 1; row <= rules::caro::rowCount; ++row) {
            if (const auto& mark = game_[{col, row}])
                create(stones_, nameOf(*mark), {col, row}, centreOf({col, row}));
        }
    }
    addBlockMarks();
}

void Board::addBlockMarks()
{
    // The zone's centre is read inside the loop, so only while cells are blocked; it must then
    // exist and hold a stone. The marks take the look of that stone's mark.
    for (const Cell cell : game_.blocked())
        blockMarks_.push_back(&createBlockChess(stones_, nameOf(*game_[*game_.zoneCentre()]), cell, centreOf(cell)));
}

void Board::removeBlockMarks()
{
    // The list is emptied before the marks go, so it keeps no dangling pointers, and place() sees
    // from empty() that marks may be added again.
    for (Stone* mark : std::exchange(blockMarks_, {}))
        mark->removeSelf();
}

void Board::runFrame()
{
    // Works on a copy, because listeners called from place() may add processors. Those wait for
    // the next frame.
    const std::vector<Processor> running = processors_;
    for (const Processor processor : running) {
        if (closed_)
            return;
        if (!run(processor)) {
            // Searched for again, since the list may have changed during the run. OwnStone can
            // stand in it twice, and one run removes one entry.
            if (const auto found = std::ranges::find(processors_, processor); found != processors_.end())
                processors_.erase(found);
        }
    }
    // The point must last until the processors have run, because placeOwnStone reads it.
    gestures_.forgetTouchPoint();
}

/// False when the processor leaves the list.
bool Board::run(Processor processor)
{
    switch (processor) {
    case Processor::Frame:
        showPreview();
        gestures_.drag();
        return true;
    case Processor::OwnStone: placeOwnStone(); return false;
    case Processor::Received: return placeReceivedStone();
    }
    return false;
}

void Board::showPreview()
{
    if (const auto tap = gestures_.pendingTap(); tap && mayTap()) {
        const Cell cell = gestures_.cellAt(*tap);
        if (isAllowed(cell) && inTapCircle(*tap, cell)) {
            preview_.setPosition(centreOf(cell));
            preview_.setVisible(true);
            return;
        }
        // The finger is on a forbidden cell or too far from the cell's centre, so the tap is given
        // up and the preview hidden.
        gestures_.dropTap();
    }
    preview_.setVisible(false);
}

void Board::placeOwnStone()
{
    if (hasWinner_)
        return;
    const auto mark = markOf(role_);
    if (const auto& touchPoint = gestures_.touchPoint(); touchPoint && mark) {
        if (const Cell cell = gestures_.cellAt(*touchPoint); isAllowed(cell)) {
            // Set before place(), which names moverRole_ as the winner in Checkmate.
            moverRole_ = role_;
            place(cell, *mark, true);
            return;
        }
    }
    // follow() set Waiting at the tap. No stone was placed, so place() has not set the state back,
    // and it is done here.
    input_ = InputState::Playing;
}

/// False when no received stone waits any more.
rules::caro::Game Board::gameAhead() const
{
    // Replays the queue on a copy in order of arrival, skipping stones without a valid player or
    // with a refused cell. game_ itself stays as it is.
    rules::caro::Game ahead = game_;
    for (const auto& stone : received_) {
        const auto mark = markOf(static_cast<Role>(stone.player.value_or(static_cast<int>(Role::None))));
        if (const Cell cell = stone.cell().value_or(Cell{}); mark && !ahead.refusalAt(cell))
            ahead.place(cell, *mark);
    }
    return ahead;
}

// Places at most one stone per frame and asks to stay in the list while more are waiting.
bool Board::placeReceivedStone()
{
    if (received_.empty())
        return false;
    const protocol::caro::ReceivedStone stone = received_.front();
    // Copied and taken off the queue before place(), whose listeners may queue further stones.
    received_.pop_front();
    // A stone without a player counts as Role::None, for which markOf gives no mark, so it is
    // dropped.
    moverRole_ = static_cast<Role>(stone.player.value_or(static_cast<int>(Role::None)));
    const auto mark = markOf(moverRole_);
    if (const Cell cell = stone.cell().value_or(Cell{}); mark && isAllowed(cell))
        place(cell, *mark, false);
    return !received_.empty();
}

void Board::place(Cell cell, Mark mark, bool isOwn)
{
    step_.setPosition(centreOf(cell));
    step_.setVisible(true);
    const auto five = game_.place(cell, mark);
    create(stones_, nameOf(mark), cell, centreOf(cell));

    const bool isViewer = role_ == Role::Viewer;
    if (isOwn && !isViewer) {
        // Sent before the win is looked at, so that listeners hear of the stone before Checkmate.
        gomokuBoardEvent.emit(OwnStone{cell.col, cell.row, role_});
        if (closed_)
            return;
    }

    // The blocked zone may come or go with a stone. Its marks are added once when it appears and
    // removed when it is empty; in between they stay untouched.
    if (!game_.blocked().empty() && blockMarks_.empty())
        addBlockMarks();
    else if (game_.blocked().empty())
        removeBlockMarks();

    // Five before a full board: a last stone that makes five wins the game.
    if (five) {
        hasWinner_ = true;
        showWin(*five);
        gomokuBoardEvent.emit(Checkmate{moverRole_});
    } else {
        Util::playSound("place_chess.mp3");
        // A player announces the draw only for a stone received from the server; the one who
        // placed it and the viewers stay silent.
        if (!isOwn && !isViewer && game_.isFull())
            gomokuBoardEvent.emit(Draw{});
    }
    if (closed_)
        return;

    // The turn is flipped, not derived from the mover, so it stays right only with exactly one
    // flip for each stone placed.
    isHostTurn_ = !isHostTurn_;
    input_ = InputState::Playing;
    // Forgotten here already, so that a second OwnStone entry in the same frame finds no point and
    // places nothing.
    gestures_.forgetTouchPoint();
}

void Board::showWin(const rules::caro::Five& five)
{
    const std::string path = caroPicture(winPicture(five.line));
    win_ = &overlay_.addImage(path, engine::pictureSize(path).value_or(Size{stepSize}), centreOf(five.middle));
    win_->setAlpha(GOMOKU_BOARD_ALPHA_BLUR);
    engine::tween(*win_, {.time = GOMOKU_SHOW_CHECKMATE_IMG_SPEED, .alpha = GOMOKU_BOARD_ALPHA_NORMAL});
}

void Board::addProcessor(Processor processor)
{
    // One Received entry is enough, as it stays until the queue is empty. OwnStone serves a single
    // tap, so each tap adds its own.
    if (processor == Processor::OwnStone || std::ranges::find(processors_, processor) == processors_.end())
        processors_.push_back(processor);
}

void Board::follow(const Touch& touch)
{
    switch (gestures_.follow(touch)) {
    case BoardGestures::Outcome::None: break;
    case BoardGestures::Outcome::Tapped:
        input_ = InputState::Waiting;
        addProcessor(Processor::OwnStone);
        break;
    case BoardGestures::Outcome::Cancelled: preview_.setVisible(false); break;
    }
}

bool Board::inTapCircle(Point onStage, Cell cell) const
{
    // onPaper turns the stage point into the panned layer's coordinates, the ones centreOf uses;
    // otherwise the distance would shift with the pan.
    return engine::distance(gestures_.onPaper(onStage), centreOf(cell)) <= GOMOKU_CENTER_CELL_CIRCLE_R;
}

std::optional<Mark> Board::markOf(Role role) const
{
    if (role == Role::Host)
        return hostMark_;
    if (role == Role::Guest)
        return other(hostMark_);
    return std::nullopt;
}

}  // namespace views::caro
