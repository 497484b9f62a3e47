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
#include <cmath>

namespace views::caro {
namespace {

using namespace Constants;
using engine::TouchPhase;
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

void countMultitouchBoard(int change)
{
    multitouchBoards += change;
    engine::runtime().input().setMultitouch(multitouchBoards > 0);
}

/// The middle of a cell, in the coordinates of the panned layer.
Point centreOf(Cell cell)
{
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
    return "win_1@1_5x.png";
}

}  // namespace

Point Board::paperCorner()
{
    return {ABS_ORIGIN_X + GOMOKU_IMAGE_BOARD_X, ABS_ORIGIN_Y - rise() + GOMOKU_IMAGE_BOARD_Y};
}

Board::Board(const Options& options)
    : Group({ABS_ORIGIN_X, ABS_ORIGIN_Y - rise()}), role_(options.role), hostMark_(options.hostMark),
      isHostTurn_(options.isHostTurn), move_{global().gomoku.xMove, global().gomoku.yMove}, content_(addGroup(move_)),
      stones_(content_.addGroup()), overlay_(content_.addGroup()),
      preview_(overlay_.addImage(previewPicture(markOf(role_).value_or(Mark::X)),
                                 {GOMOKU_CHESS_WIDTH, GOMOKU_CHESS_HEIGHT})),
      step_(overlay_.addImage(caroPicture("step.png"), stepSize))
{
    global().logger->write(core::LogLevel::Info, "CARO_BOARD: INITIALIZE");
    rebuild(options);
    content_
        .addImage(caroPicture(tablePicture), tableSize(), {GOMOKU_IMAGE_BOARD_X, GOMOKU_IMAGE_BOARD_Y}, anchor::TopLeft)
        .toBack();
    preview_.setVisible(false);
    step_.setVisible(false);
    pullBack(GOMOKU_LIMIT_RETURN_MOVE_DURATION);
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
    if (const auto refusal = gameAhead().refusalAt(stone.cell().value_or(Cell{}))) {
        const bool inZone = *refusal == rules::caro::Refusal::Opening;
        return {false, inZone ? protocol::TYPE.VERIFY_SECOND_MOVE : protocol::TYPE.VERIFY_INVALID_MOVE};
    }
    received_.push_back(stone);
    addProcessor(Processor::Received);
    return {};
}

void Board::close()
{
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
    return (role_ == Role::Host && isHostTurn_) || (role_ == Role::Guest && !isHostTurn_);
}

Point Board::centreOnStage(Cell cell) const
{
    return toStage(centreOf(cell) + move_);
}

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
    for (const Cell cell : game_.blocked())
        blockMarks_.push_back(&createBlockChess(stones_, nameOf(*game_[*game_.zoneCentre()]), cell, centreOf(cell)));
}

void Board::removeBlockMarks()
{
    for (Stone* mark : std::exchange(blockMarks_, {}))
        mark->removeSelf();
}

void Board::runFrame()
{
    const std::vector<Processor> running = processors_;
    for (const Processor processor : running) {
        if (closed_)
            return;
        if (!run(processor)) {
            if (const auto found = std::ranges::find(processors_, processor); found != processors_.end())
                processors_.erase(found);
        }
    }
    touchPoint_.reset();
}

/// False when the processor leaves the list.
bool Board::run(Processor processor)
{
    switch (processor) {
    case Processor::Frame:
        showPreview();
        if (gesture_.lastPhase == TouchPhase::Moved && touchPoint_ && gesture_.panReference &&
            gesture_.touches.size() <= 1) {
            panBy((*touchPoint_ - *gesture_.panReference) * (1 / scale()));
            gesture_.panReference = touchPoint_;
        }
        return true;
    case Processor::OwnStone: placeOwnStone(); return false;
    case Processor::Received: return placeReceivedStone();
    }
    return false;
}

void Board::showPreview()
{
    if (gesture_.tapPending && isOwnTurn() && input_ == InputState::Playing && gesture_.panReference) {
        const Cell cell = cellAt(*gesture_.panReference);
        if (isAllowed(cell) && inTapCircle(*gesture_.panReference, cell)) {
            preview_.setPosition(centreOf(cell));
            preview_.setVisible(true);
            return;
        }
        gesture_.tapPending = false;
    }
    preview_.setVisible(false);
}

void Board::placeOwnStone()
{
    if (hasWinner_)
        return;
    const auto mark = markOf(role_);
    if (touchPoint_ && mark) {
        if (const Cell cell = cellAt(*touchPoint_); isAllowed(cell)) {
            moverRole_ = role_;
            place(cell, *mark, true);
            return;
        }
    }
    input_ = InputState::Playing;
}

/// False when no received stone waits any more.
rules::caro::Game Board::gameAhead() const
{
    rules::caro::Game ahead = game_;
    for (const auto& stone : received_) {
        const auto mark = markOf(static_cast<Role>(stone.player.value_or(static_cast<int>(Role::None))));
        if (const Cell cell = stone.cell().value_or(Cell{}); mark && !ahead.refusalAt(cell))
            ahead.place(cell, *mark);
    }
    return ahead;
}

bool Board::placeReceivedStone()
{
    if (received_.empty())
        return false;
    const protocol::caro::ReceivedStone stone = received_.front();
    received_.pop_front();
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
        gomokuBoardEvent.emit(OwnStone{cell.col, cell.row, role_});
        if (closed_)
            return;
    }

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
        if (!isOwn && !isViewer && game_.isFull())
            gomokuBoardEvent.emit(Draw{});
    }
    if (closed_)
        return;

    isHostTurn_ = !isHostTurn_;
    input_ = InputState::Playing;
    touchPoint_.reset();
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
    if (processor == Processor::OwnStone || std::ranges::find(processors_, processor) == processors_.end())
        processors_.push_back(processor);
}

void Board::follow(const Touch& touch)
{
    gesture_.lastPhase = touch.phase;
    switch (touch.phase) {
    case TouchPhase::Began: begin(touch); break;
    case TouchPhase::Moved: moveOn(touch); break;
    case TouchPhase::Ended: end(touch); break;
    case TouchPhase::Cancelled:
        endTouch(touch);
        gesture_.tapPending = false;
        preview_.setVisible(false);
        break;
    }
}

/// A second finger starts no tap, and voids the first one's.
void Board::begin(const Touch& touch)
{
    Gesture& gesture = gesture_;
    gesture.panReference = touch.position;
    gesture.began = touch;
    gesture.tapPending = isOwnTurn() && input_ == InputState::Playing && gesture.touches.empty();
    if (!gesture.tracking) {
        gesture.tracking = true;
        gesture.touches.clear();
    } else if (!gesture.pinchStartDistance) {
        Point sum;
        for (const auto& [id, each] : gesture.touches)
            sum = sum + each.position;
        const auto other =
            std::ranges::find_if(gesture.touches, [&](const auto& each) { return each.first != touch.id; });
        if (other != gesture.touches.end()) {
            if (const double distance = engine::distance(touch.position, other->second.position); distance > 0) {
                gesture.pinchStartDistance = distance;
                gesture.baseScale = scale();
            }
            gesture.pinchCentre = sum * (1.0 / static_cast<double>(gesture.touches.size()));
        }
    }
    gesture.touches[touch.id] = touch;
}

void Board::moveOn(const Touch& touch)
{
    Gesture& gesture = gesture_;
    touchPoint_ = touch.position;
    const Cell now = cellAt(touch.position);
    const Cell start = cellAt(touch.start);
    if (std::abs(now.col - start.col) + std::abs(now.row - start.row) > GOMOKU_TOUCH_MOVE_CANCEL_DISTANCE_LIMIT)
        gesture.tapPending = false;

    const auto other = std::ranges::find_if(gesture.touches, [&](const auto& each) { return each.first != touch.id; });
    if (gesture.pinchStartDistance && other != gesture.touches.end()) {
        const double ratio = engine::distance(touch.position, other->second.position) / *gesture.pinchStartDistance;
        if (ratio > 0)
            zoomTo(gesture.baseScale * ratio);
    }
    gesture.touches[touch.id] = touch;
}

void Board::end(const Touch& touch)
{
    touchPoint_ = touch.position;
    if (gesture_.tapPending && isOwnTurn() && input_ == InputState::Playing) {
        input_ = InputState::Waiting;
        addProcessor(Processor::OwnStone);
        gesture_.tapPending = false;
    }
    if (gesture_.touches.size() <= 1)
        fling(touch);
    endTouch(touch);
}

void Board::endTouch(const Touch& touch)
{
    Gesture& gesture = gesture_;
    if (gesture.touches.size() > 1)
        pullBack(GOMOKU_LIMIT_RETURN_MOVE_DURATION);
    gesture.touches.erase(touch.id);
    gesture.pinchStartDistance.reset();
    if (!gesture.touches.empty()) {
        // The finger left down drags on from where it is.
        gesture.panReference = gesture.touches.begin()->second.position;
        return;
    }
    gesture.tracking = false;
    gesture.baseScale = 1;
    gesture.pinchCentre = {};
}

/// Only a swipe to the right or downwards glides on.
void Board::fling(const Touch& touch)
{
    const auto& began = gesture_.began;
    const double elapsed = began ? std::chrono::duration<double, std::milli>(touch.time - began->time).count() : 0;
    if (elapsed > 0) {
        const Point speed = (touch.position - began->position) * (1 / elapsed);
        if (speed.x > 5 || speed.y > 5) {
            const double reach = std::chrono::duration<double, std::milli>(GOMOKU_INERTIA_MOVE_DURATION).count();
            panBy(speed * (reach / scale()), GOMOKU_INERTIA_MOVE_DURATION, Easing::OutExpo);
        }
    }
    engine::after(GOMOKU_INERTIA_MOVE_DURATION, subscriptions_,
                  [this] { pullBack(GOMOKU_LIMIT_RETURN_MOVE_DURATION); });
}

/// Keeps the board point under the pinch centre in place.
void Board::zoomTo(double newScale)
{
    if (newScale < GOMOKU_MIN_SCALE || newScale >= GOMOKU_MAX_SCALE)
        return;
    const double former = scale();
    setScale(newScale);
    const Point centre = fromOrigin(gesture_.pinchCentre);
    panBy(centre * (1 / newScale - 1 / former));
}

/// Brings the board back within its limits at the present scale.
void Board::pullBack(Duration time)
{
    const double s = scale();
    const Point picture{GOMOKU_IMAGE_BOARD_X + move_.x, GOMOKU_IMAGE_BOARD_Y + move_.y};
    const double d = (1 - s) * GOMOKU_IMAGE_BOARD_X;
    const double e = (1 - s) * GOMOKU_IMAGE_BOARD_Y;
    const double m = WIDTH - (GOMOKU_BOARD_IMG_WIDTH + 2 * ABS_ORIGIN_X + 2 * GOMOKU_BORDER + GOMOKU_BOARDX) * s;
    const double q =
        BOARD_IMG_HEIGHT - (GOMOKU_BOARD_IMG_HEIGHT + 2 * GOMOKU_BORDER) * s - GOMOKU_BLACKBAR_HEIGHT * (s - 1);
    global().logger->write(core::LogLevel::Info,
                           "limitTheMoving xMove:" + std::to_string(move_.x) + " curScale:" + std::to_string(s) +
                               " scaleDeltaX:" + std::to_string(d) + " boardX:" + std::to_string(picture.x));

    std::optional<double> x;
    if (move_.x * s > d)
        x = GOMOKU_IMAGE_BOARD_X * s + d / s;
    if (move_.x < m / s)
        x = GOMOKU_IMAGE_BOARD_X * s + m / s;
    std::optional<double> y;
    if (move_.y * s > e)
        y = GOMOKU_IMAGE_BOARD_Y + e / s;
    if (move_.y < q / s)
        y = GOMOKU_IMAGE_BOARD_Y + q / s;
    if (x || y)
        panBy({x ? *x - picture.x : 0, y ? *y - picture.y : 0}, time, Easing::OutExpo);
}

/// The pictures get there over `time`, but the board counts as there at once.
void Board::panBy(Point offset, Duration time, Easing easing)
{
    move_ = move_ + offset;
    engine::cancelTweens(content_);
    if (time == Duration{})
        content_.setPosition(move_);
    else
        engine::tween(content_, {.time = time, .x = move_.x, .y = move_.y, .easing = easing});
    global().gomoku = {move_.x, move_.y};
}

Point Board::fromOrigin(Point onStage) const
{
    return onStage - toStage({});
}

Cell Board::cellAt(Point onStage) const
{
    const Point local = toLocal(onStage) - move_;
    return {static_cast<int>(std::floor((local.x - GOMOKU_BOARDX - GOMOKU_IMAGE_BOARD_X) / GOMOKU_ColWidth)) + 1,
            static_cast<int>(std::floor((local.y - GOMOKU_BOARDY - GOMOKU_IMAGE_BOARD_Y) / GOMOKU_RowWidth)) + 1};
}

bool Board::inTapCircle(Point onStage, Cell cell) const
{
    const Point local = toLocal(onStage) - move_;
    return engine::distance(local, centreOf(cell)) <= GOMOKU_CENTER_CELL_CIRCLE_R;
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
