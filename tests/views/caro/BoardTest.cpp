/*
 * Plays caro on boards of the host, the guest and a viewer, fed with raw touches and server
 * messages, and checks the stones, pictures and events that come out. build puts a board into the
 * room and collects its events in the matching Place; centre and tapCell ask the host's board, so
 * that one has to exist first. A stone is placed on a later frame than the touch or message that
 * asks for it, hence the frames and waits before the checks. The pan carries over from one board
 * to the next.
 */
#include "views/caro/Board.h"

#include "core/Global.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "support/Events.h"
#include "support/ViewTest.h"

#include <algorithm>
#include <cmath>

namespace views::caro {
namespace {

using engine::Point;
using engine::TouchPhase;
using protocol::Role;
using protocol::TYPE;
using rules::caro::Cell;

using Place = BoardPlace<Board, BoardEvent>;

// Searches depth first through nested groups and returns the first image whose path ends with the
// name, or nullptr. It looks into one group only, so a test can pick the picture of one board
// among several. The pointer is good only while the image stays in its group.
const engine::Image* findPicture(const engine::Group& group, std::string_view name)
{
    for (const auto& child : group.children()) {
        if (const auto* layer = dynamic_cast<const engine::Group*>(child.get())) {
            if (const auto* found = findPicture(*layer, name))
                return found;
        } else if (const auto* image = dynamic_cast<const engine::Image*>(child.get());
                   image && image->path().ends_with(name)) {
            return image;
        }
    }
    return nullptr;
}

// The server counts from 0, and its x is the row, its y the column: Cell {15, 1}, column 15 and
// row 1, goes out as x 0, y 14.
protocol::ServerMessage moveOf(Role player, Cell cell)
{
    return {.type = TYPE.MAKE_A_MOVE,
            .data =
                base::Json::object({{"player", static_cast<int>(player)}, {"x", cell.row - 1}, {"y", cell.col - 1}})};
}

class CaroBoard : public ViewTest {
protected:
    CaroBoard()
    {
        signIn();
        room = view().addGroup(view().toLocal({Constants::ORIGIN_X, Constants::ORIGIN_Y}));
    }

    void build(Place& place, Role role, Board::Options options = {})
    {
        // The old board is closed before it is removed and its events are dropped, so each build
        // starts with an empty record. On the first build there is no board to close.
        if (place.board)
            place.board->close();
        place.board.remove();
        place.events.clear();
        options.role = role;
        place.board = room->add<Board>(options);
        place.board->gomokuBoardEvent.listen(room->lifetime(),
                                             [&place](const BoardEvent& event) { place.events.push_back(event); });
        // A viewer's board is not started here; it still shows received stones and can be zoomed.
        if (role != Role::Viewer)
            place.board->start();
    }

    /// The host plays X, and moves first.
    Board& hostBoard()
    {
        build(host, Role::Host);
        return *host.board;
    }

    static void finger(TouchPhase phase, Point at, int id = 0) { engine::runtime().input().feedTouch(phase, at, id); }
    void nextFrame() { frame(); }

    Point centre(Cell cell) const { return host.board->centreOnStage(cell); }

    /// A finger that rests on the cell for a frame and lifts. Whether a preview stone showed while it rested.
    bool tapCell(Cell cell, Point off = {})
    {
        finger(TouchPhase::Began, centre(cell) + off);
        // The preview shows only after a frame with the finger down, and the stone comes on the
        // frame after the lift, so both frames are needed.
        nextFrame();
        const bool previewed = showsPreview();
        finger(TouchPhase::Ended, centre(cell) + off);
        nextFrame();
        return previewed;
    }

    static bool showsPreview() { return count("x_hl.png") + count("o_hl.png") > 0; }

    // Pictures hidden under a board in front add nothing: with three boards stacked, the tests
    // still expect one stroke.
    static std::size_t count(std::string_view picture) { return countPictures(std::string("caro/").append(picture)); }

    /// Two fingers `2 * reach` apart around `at`, of which the right one moves until they are `factor` times as far.
    void spread(Point at, double reach, std::initializer_list<double> factors)
    {
        finger(TouchPhase::Began, at - Point{reach, 0}, 1);
        finger(TouchPhase::Began, at + Point{reach, 0}, 2);
        for (const double factor : factors) {
            // The left finger stays at -reach, so a distance of 2 * reach * factor puts the right
            // one at reach * (2 * factor - 1). With reach 20 and factor 1.5 it moves to +40, and
            // the fingers are 60 apart instead of 40. Every factor is measured from the start, not
            // from the step before.
            finger(TouchPhase::Moved, at + Point{reach * (2 * factor - 1), 0}, 2);
            nextFrame();
        }
    }

    void lift(Point at)
    {
        finger(TouchPhase::Ended, at, 2);
        finger(TouchPhase::Ended, at, 1);
        wait(500ms);
    }

    base::Handle<engine::Group> room;
    Place host;
    Place guest;
    Place viewer;
};

// The zone reaches three cells each way from the first stone: around {9, 8} it covers columns 6 to
// 12 and rows 5 to 11, 49 cells. Both stones lie in it, which leaves 47 marked. {11, 10} is
// inside, and column 13 is the first one outside.
TEST_F(CaroBoard, TheSecondStoneMarksTheOpeningZoneUntilTheThird)
{
    hostBoard();
    tapCell({9, 8});
    EXPECT_EQ(host.board->updateOpponentChess(moveOf(Role::Guest, {10, 8})).valid, true);
    nextFrame();
    EXPECT_EQ(count("block.png"), 47U);

    EXPECT_FALSE(tapCell({11, 10})) << "no preview in the zone";
    wait(200ms);
    EXPECT_EQ(count("x.png"), 1U) << "refused in the zone";

    finger(TouchPhase::Began, centre({13, 8}));
    nextFrame();
    EXPECT_EQ(count("x_hl.png"), 1U);
    finger(TouchPhase::Ended, centre({13, 8}));
    nextFrame();
    EXPECT_EQ(count("x.png"), 2U);
    EXPECT_EQ(count("block.png"), 0U);
    EXPECT_EQ(host.all<OwnStone>().size(), 2U);
    EXPECT_EQ(host.all<OwnStone>().back().col, 13);
    EXPECT_EQ(host.all<OwnStone>().back().row, 8);

    hostBoard();
    tapCell({1, 1});
    host.board->updateOpponentChess(moveOf(Role::Guest, {15, 15}));
    nextFrame();
    // In the corner the board's edge cuts the zone to 4 by 4, and only the first stone lies in it:
    // 16 - 1 = 15.
    EXPECT_EQ(count("block.png"), 15U);
    for (int col = 1; col <= 4; ++col)
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(host.board->game().refusalAt({col, row}).has_value(), true);
}

TEST_F(CaroBoard, ReceivedStonesAreCheckedAndPlacedOneAFrame)
{
    hostBoard();
    tapCell({9, 8});
    EXPECT_EQ(host.board->updateOpponentChess(moveOf(Role::Guest, {15, 1})).valid, true);
    nextFrame();
    EXPECT_EQ((host.board->game()[Cell{15, 1}]), rules::caro::Mark::O) << "x 0, y 14";

    const Verdict inZone = host.board->updateOpponentChess(moveOf(Role::Guest, {10, 10}));
    EXPECT_EQ(inZone.valid, false);
    EXPECT_EQ(inZone.reason, TYPE.VERIFY_SECOND_MOVE);
    // A taken cell, a cell off the board and a message without y. {9, 8} lies in the zone too, but
    // being taken decides the reason.
    for (const auto& data : {moveOf(Role::Guest, {9, 8}).data, moveOf(Role::Guest, {16, 1}).data,
                             base::Json::object({{"player", 2}, {"x", 3}})}) {
        const Verdict taken = host.board->updateOpponentChess({.data = data});
        EXPECT_EQ(taken.valid, false) << data.dump();
        EXPECT_EQ(taken.reason, TYPE.VERIFY_INVALID_MOVE) << data.dump();
    }

    build(viewer, Role::Viewer);
    viewer.board->updateOpponentChess(moveOf(Role::Host, {5, 5}));
    viewer.board->updateOpponentChess(moveOf(Role::Guest, {1, 1}));
    nextFrame();
    EXPECT_EQ(viewer.board->game().stoneCount(), 1);
    nextFrame();
    EXPECT_EQ(viewer.board->game().stoneCount(), 2);
    // The second stone, {1, 1}, lies outside the zone around {5, 5}, so the 49 cells lose only
    // one.
    EXPECT_EQ(count("block.png"), 48U) << "the viewer's board, over the host's";

    // Two stones in one frame: the zone is gone once the third waits, and a cell is taken once a stone waits for it.
    EXPECT_EQ(viewer.board->updateOpponentChess(moveOf(Role::Host, {9, 9})).valid, true);
    EXPECT_EQ(viewer.board->updateOpponentChess(moveOf(Role::Guest, {6, 6})).valid, true);
    EXPECT_EQ(viewer.board->updateOpponentChess(moveOf(Role::Host, {6, 6})).valid, false);
    nextFrame();
    nextFrame();
    EXPECT_EQ(viewer.board->game().stoneCount(), 4);
}

TEST_F(CaroBoard, FiveWinsAndShowsItsStroke)
{
    // Exactly five wins: six in a row do not, nor do five with an O at both ends. {3, 3} completes
    // row 3 and column 3 at once and still gives one Checkmate and one stroke. X and O hold
    // equally many stones in each case, which fits a table where the host is to move.
    const struct {
        const char* what;
        std::vector<Cell> x;
        std::vector<Cell> o;
        Cell last;
        const char* stroke;
    } cases[]{
        {"across", {{3, 8}, {4, 8}, {5, 8}, {6, 8}}, {{3, 1}, {5, 1}, {7, 1}, {9, 1}}, {7, 8}, "win_1@1_5x.png"},
        {"six", {{3, 8}, {4, 8}, {5, 8}, {6, 8}, {8, 8}}, {{3, 1}, {5, 1}, {7, 1}, {9, 1}, {11, 1}}, {7, 8}, nullptr},
        {"between two O", {{3, 8}, {4, 8}, {5, 8}, {6, 8}}, {{2, 8}, {8, 8}, {7, 1}, {9, 1}}, {7, 8}, nullptr},
        {"across and down",
         {{1, 3}, {2, 3}, {4, 3}, {5, 3}, {3, 1}, {3, 2}, {3, 4}, {3, 5}},
         {{9, 9}, {9, 11}, {9, 13}, {11, 9}, {11, 11}, {11, 13}, {13, 9}, {13, 11}},
         {3, 3},
         "win_3@1_5x.png"},
        {"rising to the right",
         {{2, 10}, {3, 9}, {4, 8}, {5, 7}},
         {{9, 9}, {9, 11}, {9, 13}, {11, 9}},
         {6, 6},
         "win_2@1_5x.png"},
    };
    for (const auto& [what, x, o, last, stroke] : cases) {
        SCOPED_TRACE(what);
        const Board::Options table{.isHostTurn = true, .hostMovesSnapshot = x, .guestMovesSnapshot = o};
        build(guest, Role::Guest, table);
        build(viewer, Role::Viewer, table);
        build(host, Role::Host, table);  // In front, to take the taps.

        tapCell(last);
        ASSERT_EQ(host.all<OwnStone>().size(), 1U);
        // The boards do not tell each other of a stone; guest and viewer learn of the host's tap
        // through a message.
        guest.board->updateOpponentChess(moveOf(Role::Host, last));
        viewer.board->updateOpponentChess(moveOf(Role::Host, last));
        nextFrame();
        for (const Place* place : {&host, &guest, &viewer}) {
            const auto mates = place->all<Checkmate>();
            EXPECT_EQ(mates.size(), stroke ? 1U : 0U);
            if (!mates.empty()) {
                EXPECT_EQ(mates.front().role, Role::Host);
            }
        }
        if (!stroke)
            continue;
        // Taken from the host's board alone, to follow this one stroke as it fades in: below 0.3
        // after a frame, between 0.3 and 1 after 150 ms more, full after 350 ms.
        const engine::Image* picture = findPicture(*host.board, stroke);
        ASSERT_TRUE(picture);
        EXPECT_LT(picture->alpha(), 0.3) << "it fades in";
        wait(150ms);
        EXPECT_GT(picture->alpha(), 0.3);
        EXPECT_LT(picture->alpha(), 1);
        wait(200ms);
        EXPECT_EQ(picture->alpha(), 1);
        EXPECT_EQ(count(stroke), 1U) << "on the host's board, over the others";
        EXPECT_TRUE(boxOfPicture(std::string("caro/") + stroke).contains(centre(last)));

        tapCell({14, 14});
        EXPECT_EQ((host.board->game()[Cell{14, 14}]), std::nullopt) << "after a five";
    }

    // Stones rebuilt from the table are not tested for five: the table's end is the server's to tell.
    build(host, Role::Host,
          {.isHostTurn = false,
           .hostMovesSnapshot = {{3, 8}, {4, 8}, {5, 8}, {6, 8}, {7, 8}},
           .guestMovesSnapshot = {{3, 1}, {5, 1}, {7, 1}, {9, 1}}});
    nextFrame();
    EXPECT_EQ(count("win_1@1_5x.png"), 0U) << "a rebuilt board tests for no five";
    EXPECT_TRUE(host.all<Checkmate>().empty());
}

/// Every cell in columns of X and O that never make five: the board fills without a winner.
std::pair<std::vector<Cell>, std::vector<Cell>>
fullBoard(const std::vector<std::pair<Cell, rules::caro::Mark>>& changes)
{
    using rules::caro::Mark;
    std::map<std::pair<int, int>, Mark> marks;
    for (int col = 1; col <= 15; ++col)
        for (int row = 1; row <= 15; ++row)
            marks[{col, row}] = (col + 2 * row) % 4 < 2 ? Mark::X : Mark::O;
    for (const auto& [cell, mark] : changes)
        marks[{cell.col, cell.row}] = mark;
    std::pair<std::vector<Cell>, std::vector<Cell>> sides;
    for (const auto& [at, mark] : marks)
        (mark == Mark::X ? sides.first : sides.second).push_back({at.first, at.second});
    return sides;
}

TEST_F(CaroBoard, AFullBoardIsADrawUnlessItsLastStoneMadeFive)
{
    using rules::caro::Mark;
    // The changes put X on columns 1 to 5 of row 1 and an O on column 6. Three O become X and
    // three X become O, {1, 4} and {1, 8} among them, so X keeps its 113 stones. The five lies
    // between the board's edge and an O, and still wins.
    const struct {
        const char* what;
        std::vector<std::pair<Cell, Mark>> changes;
        Cell last;
        bool five;
    } cases[]{
        {"no five", {}, {2, 1}, false},
        {"five across",
         {{{1, 1}, Mark::X},
          {{4, 1}, Mark::X},
          {{5, 1}, Mark::X},
          {{6, 1}, Mark::O},
          {{1, 4}, Mark::O},
          {{1, 8}, Mark::O}},
         {3, 1},
         true},
    };
    for (const auto& [what, changes, last, five] : cases) {
        SCOPED_TRACE(what);
        auto [x, o] = fullBoard(changes);
        ASSERT_EQ(x.size(), 113U);
        // The last stone is taken out again for the tap to place: 112 X and 112 O make 224.
        std::erase(x, last);
        const Board::Options table{.isHostTurn = true, .hostMovesSnapshot = x, .guestMovesSnapshot = o};
        build(guest, Role::Guest, table);
        build(viewer, Role::Viewer, table);
        build(host, Role::Host, table);  // In front, to take the taps.
        ASSERT_EQ(guest.board->game().stoneCount(), 224);

        tapCell(last);
        ASSERT_EQ(host.all<OwnStone>().size(), 1U);
        guest.board->updateOpponentChess(moveOf(Role::Host, last));
        viewer.board->updateOpponentChess(moveOf(Role::Host, last));
        wait(200ms);
        // Of the three boards only the guest's reports the draw. A five is reported by the
        // viewer's as well, and no draw comes with it.
        EXPECT_EQ(guest.all<Draw>().size(), five ? 0U : 1U);
        EXPECT_EQ(guest.all<Checkmate>().size(), five ? 1U : 0U);
        EXPECT_TRUE(host.all<Draw>().empty() && viewer.all<Draw>().empty());
        EXPECT_EQ(viewer.all<Checkmate>().size(), five ? 1U : 0U);
    }
}

TEST_F(CaroBoard, ATapNearACentrePlacesOnTheFrameAfterTheLift)
{
    hostBoard();
    // 6 across and 6 down is about 8.5 from the centre, which still counts. Further on, 9 and 9
    // make 12.7 and miss, a distance of exactly 9 misses too, and 8.9 is just near enough.
    finger(TouchPhase::Began, centre({8, 8}) + Point{6, 6});
    EXPECT_EQ(count("x_hl.png"), 0U);
    nextFrame();
    EXPECT_EQ(count("x_hl.png"), 1U);
    finger(TouchPhase::Ended, centre({8, 8}) + Point{6, 6});
    EXPECT_EQ(count("x.png"), 0U);
    nextFrame();
    EXPECT_EQ(count("x.png"), 1U);
    EXPECT_EQ(count("x_hl.png"), 0U);
    EXPECT_EQ(count("step.png"), 1U);
    EXPECT_EQ(phone().sound.timesPlayed("place_chess.mp3"), 1);
    ASSERT_EQ(host.all<OwnStone>().size(), 1U);
    EXPECT_EQ(host.all<OwnStone>().front().role, Role::Host);

    const struct {
        const char* what;
        std::function<bool()> gesture;  ///< Whether a preview showed before the lift.
    } misses[]{
        {"near a corner",
         [&] {
             return tapCell({3, 3}, {9, 9});
         }},
        {"just outside the circle",
         [&] {
             return tapCell({3, 3}, {0, -9});
         }},
        {"slid into the next cell",
         [&] {
             const Point from = centre({3, 3});
             finger(TouchPhase::Began, from);
             nextFrame();
             finger(TouchPhase::Moved, from + Point{22, 0});
             nextFrame();
             const bool previewed = showsPreview();
             finger(TouchPhase::Ended, from + Point{22, 0});
             nextFrame();
             return previewed;
         }},
        {"two fingers",
         [&] {
             finger(TouchPhase::Began, centre({3, 3}), 1);
             finger(TouchPhase::Began, centre({5, 3}), 2);
             nextFrame();
             const bool previewed = showsPreview();
             finger(TouchPhase::Ended, centre({5, 3}), 2);
             finger(TouchPhase::Ended, centre({3, 3}), 1);
             nextFrame();
             return previewed;
         }},
        {"cancelled",
         [&] {
             finger(TouchPhase::Began, centre({3, 3}));
             nextFrame();
             EXPECT_EQ(count("x_hl.png"), 1U);
             finger(TouchPhase::Cancelled, centre({3, 3}));
             EXPECT_EQ(count("x_hl.png"), 0U) << "hidden at once";
             nextFrame();
             return showsPreview();
         }},
    };
    // Gives the turn back to the host. With the first stone at {8, 8} the zone covers 5 to 11 both
    // ways, so {3, 3} lies outside it and only the gesture can be the reason for a refusal.
    host.board->updateOpponentChess(moveOf(Role::Guest, {1, 15}));
    wait(100ms);
    for (const auto& [what, gesture] : misses) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(gesture()) << "no preview";
        wait(300ms);
        EXPECT_EQ(host.board->game().stoneCount(), 2);
        EXPECT_EQ(host.all<OwnStone>().size(), 1U);
    }
    tapCell({3, 3}, {0, -8.9});
    EXPECT_EQ(host.all<OwnStone>().size(), 2U) << "just inside the circle";
}

TEST_F(CaroBoard, AViewerDragsAndZoomsButNeverPlaces)
{
    build(viewer, Role::Viewer);
    const Cell cell{8, 8};
    // Asked of the viewer's board directly, since centre needs a host's board and this test builds
    // none.
    const Point at = viewer.board->centreOnStage(cell);
    finger(TouchPhase::Began, at);
    nextFrame();
    EXPECT_EQ(count("x_hl.png") + count("o_hl.png"), 0U);
    finger(TouchPhase::Ended, at);
    wait(300ms);
    EXPECT_EQ(viewer.board->game().stoneCount(), 0);
    spread(at, 20, {1.5});
    EXPECT_DOUBLE_EQ(viewer.board->scale(), 1.5);
}

TEST_F(CaroBoard, TwoFingersZoomBetweenOneAndThree)
{
    Board& board = hostBoard();
    const Point at = centre({8, 8});
    // From a scale of 1, the steps ask for 1.45, 2.9, 3 and 3.4. Those of 3 and above are refused
    // and leave the scale where it was, rather than setting it to the limit.
    spread(at, 20, {1.45, 2.9, 3.0, 3.4});
    EXPECT_NEAR(board.scale(), 2.9, 1e-9) << "never 3";
    lift(at);

    // The new gesture starts from 2.9, so half the distance gives 1.45. Factor 0.3 would give
    // 0.87, below 1; its right finger stands at -8, 12 away from the left one.
    spread(at, 20, {0.5});
    EXPECT_NEAR(board.scale(), 2.9 * 0.5, 1e-9);
    finger(TouchPhase::Moved, at + Point{20 * (2 * 0.3 - 1), 0}, 2);
    nextFrame();
    EXPECT_NEAR(board.scale(), 2.9 * 0.5, 1e-9) << "below 1 is refused";
    lift(at);
    EXPECT_TRUE(host.events.empty());
}

TEST_F(CaroBoard, AtTwiceTheSizeATapOnABarPlacesNothing)
{
    Board& board = hostBoard();
    const Point middle = centre({8, 8});
    spread(middle, 20, {2});
    lift(middle);
    ASSERT_DOUBLE_EQ(board.scale(), 2);

    auto& bar =
        room->addRect({Constants::WIDTH, 60}, {Constants::WIDTH / 2, Constants::HEIGHT - 30}, engine::palette::panel);
    bar.blockTouches();
    const auto cellUnder = [&] {
        // The bar's box is shrunk by 2 on each side, so that the tap lands clearly on the bar.
        // Cell{} means that none was found, which the ASSERT after each call catches.
        for (int col = 1; col <= 15; ++col)
            for (int row = 1; row <= 15; ++row)
                if (bar.stageBounds().grown(-2).contains(board.centreOnStage({col, row})))
                    return Cell{col, row};
        return Cell{};
    };
    const Cell underBar = cellUnder();
    ASSERT_TRUE(rules::caro::onBoard(underBar));

    tapCell(underBar);
    wait(200ms);
    EXPECT_EQ(board.game().stoneCount(), 0);

    // The board holds a finger that lifts over the bar, and so hears that it has gone.
    const Point barMiddle = bar.stageBounds().center();
    // Starts 50 above the bar's upper edge, on the board. The drag may pan the board, so the cell
    // under the bar is looked up again afterwards.
    drag(barMiddle - Point{0, 80}, barMiddle);
    wait(500ms);
    const Cell stillUnderBar = cellUnder();
    ASSERT_TRUE(rules::caro::onBoard(stillUnderBar));
    bar.removeSelf();
    tapCell(stillUnderBar);
    EXPECT_EQ(board.game().stoneCount(), 1) << "without the bar";
}

TEST_F(CaroBoard, AFlingToTheRightGlidesThenTheBoardIsPulledBack)
{
    Board& board = hostBoard();
    const Point from = centre({5, 8});
    const auto swipe = [&](Point distance) {
        const auto began = engine::now();
        finger(TouchPhase::Began, from);
        // Moves the engine on to 50 ms after the touch began, which gives the fling its speed.
        engine::runtime().tick(began + 50ms);
        finger(TouchPhase::Moved, from + distance);
        finger(TouchPhase::Ended, from + distance);
    };

    // Where the pictures are, which follow the pan over time.
    const auto shown = [&] { return board.children().front()->position(); };
    swipe({300, 0});
    // 300 in 50 ms carries the pan to 1200, four times the finger's way. pan() jumps there at
    // once, while the pictures take about 200 ms to follow and are then pulled back to 0.
    EXPECT_DOUBLE_EQ(board.pan().x, 1200);
    wait(100ms);
    EXPECT_GT(shown().x, 600);
    EXPECT_LT(shown().x, 1200);
    wait(100ms);
    EXPECT_NEAR(shown().x, 1200, 1);
    wait(400ms);
    EXPECT_EQ(board.pan(), (Point{0, 0}));
    EXPECT_EQ(shown(), (Point{0, 0}));

    swipe({-300, 0});
    EXPECT_DOUBLE_EQ(board.pan().x, 0) << "no glide to the left";
    wait(600ms);

    const auto dragBy = [&](Point distance) {
        drag(from, from + distance);
        wait(600ms);
    };
    dragBy({-100, -100});
    // At scale 1 the pan is held between -12.5 and 0 across and between -9 and 0 down. The later
    // drag by -6 and -4 stays within that and is kept.
    EXPECT_EQ(board.pan(), (Point{-12.5, -9}));
    dragBy({100, 100});
    EXPECT_EQ(board.pan(), (Point{0, 0}));
    dragBy({-6, -4});
    const Point kept = board.pan();
    EXPECT_NEAR(kept.x, -6, 0.01);

    hostBoard();
    EXPECT_EQ(host.board->pan(), kept) << "a rebuilt board keeps the pan";
    // Leaves the standing board as it is; the board built next starts at 0, 0.
    Board::moveBoardToCenter();
    EXPECT_EQ(host.board->pan(), kept);
    hostBoard();
    EXPECT_EQ(host.board->pan(), (Point{0, 0}));
}

TEST_F(CaroBoard, MayBeClosedFromItsOwnEvent)
{
    hostBoard();
    // Comes on top of the listener from build, which still records the event. It is bound to the
    // room's lifetime, which goes on when the board is removed in the middle of its own event.
    host.board->gomokuBoardEvent.listen(room->lifetime(), [this](const BoardEvent&) {
        host.board->close();
        host.board.remove();
    });
    // Taken now, as the board that centre asks is gone after the first tap.
    const Point second = centre({9, 9});
    tapCell({8, 8});
    finger(TouchPhase::Began, second);
    finger(TouchPhase::Ended, second);
    wait(100ms);
    // Only the first tap's stone was reported, as the second tap finds no board. No finger may
    // stay held either, or the next touch would count as a second one.
    EXPECT_EQ(host.events.size(), 1U);
    EXPECT_FALSE(engine::runtime().input().isMultitouch());
}

}  // namespace
}  // namespace views::caro
