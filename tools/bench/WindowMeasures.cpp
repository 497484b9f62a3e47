// The measures of the client in a real window, in real time.

#include "bench/LiveClient.h"
#include "bench/Measures.h"
#include "core/Constants.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "scenes/Navigation.h"

#include <QCoreApplication>
#include <QEvent>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <thread>

namespace bench {
namespace {

using Density = Display::Density;
using namespace Constants;
using engine::Point;

// Drives the client through its screens in real time, or starts programs afresh, and turns what is
// seen into figures. Start time and memory are ratios to the same quantity of the bench-floor
// program. The frame measures run a table of motions one after another in a single LiveClient,
// pool their frame times and give a percentile over the length of a frame. The idle measures let
// the client settle first, then take paints or processor time over a fixed span. A choice of
// motions is shared state, so chooseMotions has to come before the frame measures.
constexpr int starts = 15;
constexpr auto settlingTime = 2s;
// The description of idle_paints in the bench program's table names these 10 s, so the two change
// together.
constexpr auto idleTime = 10s;
constexpr int crowdedLobby = 500;
// Used twice: as the least number of moves playWholeGame plays, and as the `moves` option with
// which frameShare sets up its client.
constexpr int movesOfAGame = 40;
// A multiple of four gives pinchAndFlingCaro whole rounds of its four directions, and an even
// number gives swipeTournamentPanes as many swipes from the left as from the right.
constexpr int flings = 12;
constexpr int historyGames = 500;
constexpr int chatLines = 1000;
constexpr int footballMatches = 200;
constexpr int groupTaps = 8;
constexpr double caroZoom = 2.5;
constexpr int pinchSteps = 20;
constexpr double pinchStart = 60;

// Empty stands for every motion.
std::vector<std::string> chosenMotions;

// The clock starts only once the display is blank, so that a window left by the start before is
// not taken for the new one. The result is worked out before `process` is destroyed, so that
// ending the program is not counted.
Milliseconds timeToFirstPaint(const Display& display, const Command& command)
{
    display.awaitBlank();
    const auto start = std::chrono::steady_clock::now();
    const Process process(command);
    display.awaitPainted();
    return std::chrono::steady_clock::now() - start;
}

double floorMemory()
{
    const Display display(Density::Double);
    const Process floor(Command{besideThisProgram("bench-floor")});
    display.awaitPainted();
    // The pause lets in the memory taken after the first paint. The reading has to come while
    // `floor` is in scope and its process still runs.
    std::this_thread::sleep_for(settlingTime);
    return residentMebibytes(floor.id());
}

// Counts the paint events of the whole application, since a filter on the application object sees
// events before their receivers do. The application must exist before a counter is built; Qt drops
// the filter when the counter is destroyed.
class PaintCounter : public QObject {
public:
    PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }

    [[nodiscard]] int count() const { return count_; }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count_ += event->type() == QEvent::Paint ? 1 : 0;
        // False passes the event on; true would swallow it and leave the widget unpainted.
        return false;
    }

    int count_ = 0;
};

void scrollLobby(LiveClient& client)
{
    enterLobby(client);
    for (int fling = 0; fling < flings; ++fling) {
        client.swipe({160, 400}, {160, 100});
        // The frames in which the list runs on after the release belong to the measure too.
        client.wait(1s);
    }
}

/// An early mate is made up for by another game. The lobby is entered from the home screen when no motion before
/// this one left the client there.
void playWholeGame(LiveClient& client)
{
    if (LiveClient::scene() != SCR_CHINESE_CHESS_LOBBY)
        enterLobby(client);
    // Games of 25 and 20 moves, for example, end the loop at 45. Leaving the table is the loop's
    // last step, so it also follows the final game and the next motion does not start at a table.
    for (int moves = 0; moves < movesOfAGame; leaveTable(client)) {
        sitDown(client);
        moves += playGame(client);
    }
}

void flingAlong(LiveClient& client, Point from, Point to)
{
    for (int fling = 0; fling < flings; ++fling) {
        client.swipe(from, to);
        client.wait(1s);
    }
}

/// The newest game of a long history is played through, and then the list is scrolled as its pages come.
void replayAndScrollHistory(LiveClient& client)
{
    const auto openList = [&] {
        scenes::sceneManager().gotoScene(SCR_CHINESE_CHESS_HISTORY_INFO, {});
        client.waitText(rivalName);
        client.wait(1s);
    };
    openList();
    client.tapText(rivalName);
    client.waitScene(SCR_CHINESE_CHESS_HISTORY_DETAILS);
    client.wait(1s);
    client.tapPicture("btn_replayplay.png");
    // Two minutes for a replay of 40 moves allow 3 s for each.
    client.waitText(MUI.CLOSE_BUTTON_LABEL, 2min);
    openList();
    flingAlong(client, {CENTER_X, 450}, {CENTER_X, 100});
}

/// A conversation of many lines, scrolled back towards its oldest.
void scrollChat(LiveClient& client)
{
    scenes::sceneManager().gotoScene(SCR_FOLLOWING, {});
    client.waitText(rivalName);
    client.tapText(rivalName);
    client.waitScene(SCR_CHAT_CHANNEL);
    client.wait(2s);
    flingAlong(client, {CENTER_X, 150}, {CENTER_X, 450});
}

/// Many upcoming matches, whose groups are opened one by one down the list and closed again.
void openAndCloseFootballGroups(LiveClient& client)
{
    constexpr auto opened = "football-title-icon-minus.png";
    constexpr auto closed = "football-title-icon-plus.png";
    scenes::sceneManager().gotoScene(SCR_FOOTBALL_BETTING, {});
    client.waitScene(SCR_FOOTBALL_BETTING);
    client.wait(2s);
    for (int tap = 0; tap < groupTaps; ++tap) {
        // With no closed group in sight an opened one is tapped instead, so that the number of
        // taps stays the same however many groups there are.
        client.tapPicture(LiveClient::showsPicture(closed) ? closed : opened);
        client.wait(1s);
    }
    flingAlong(client, {CENTER_X, 450}, {CENTER_X, 100});
    for (int tap = 0; tap < groupTaps; ++tap) {
        client.tapPicture(LiveClient::showsPicture(opened) ? opened : closed);
        client.wait(1s);
    }
}

/// Two fingers that move apart about the middle of the screen, from `pinchStart` points to `zoom` times that.
void pinch(LiveClient& client, double zoom)
{
    engine::Input& input = engine::runtime().input();
    const auto fingers = [](double apart) {
        return std::pair{Point{CENTER_X - apart / 2, CENTER_Y}, Point{CENTER_X + apart / 2, CENTER_Y}};
    };
    // The ids 0 and 1 keep the fingers apart as two touches. Both are fed without a wait between
    // them, so that they move as a pair.
    const auto feed = [&](engine::TouchPhase phase, double apart) {
        const auto [left, right] = fingers(apart);
        input.feedTouch(phase, left, 0);
        input.feedTouch(phase, right, 1);
    };
    feed(engine::TouchPhase::Began, pinchStart);
    for (int step = 1; step <= pinchSteps; ++step) {
        // Rounding up keeps the wait from being shorter than a frame when a frame is no whole
        // number of ticks.
        client.wait(std::chrono::ceil<engine::Duration>(engine::Frames(1)));
        // With a zoom of 2.5 the gap grows by 4.5 points a step, from 64.5 at the first to 150 at
        // the twentieth. `zoom` being a double keeps the division from dropping the fraction.
        feed(engine::TouchPhase::Moved, pinchStart * (1 + (zoom - 1) * step / pinchSteps));
    }
    feed(engine::TouchPhase::Ended, pinchStart * zoom);
}

/// The Caro board, zoomed and then flung about.
void pinchAndFlingCaro(LiveClient& client)
{
    scenes::sceneManager().gotoScene(SCR_GOMOKU_LOBBY, {});
    sitAtCaroTable(client);
    client.wait(1s);
    pinch(client, caroZoom);
    client.wait(1s);
    for (int fling = 0; fling < flings; ++fling) {
        const bool across = fling % 2 == 0;
        // Flings 0 to 3 go right, down, left and up, each 200 points long about the centre, so
        // that every round of four undoes its own shifts and the board stays within reach.
        const double sign = fling % 4 < 2 ? 1 : -1;
        const Point offset = across ? Point{100 * sign, 0} : Point{0, 100 * sign};
        client.swipe(Point{CENTER_X, CENTER_Y} - offset, Point{CENTER_X, CENTER_Y} + offset, 150ms);
        client.wait(1s);
    }
    client.press(engine::Key::Back);
    client.waitScene(SCR_GOMOKU_LOBBY);
}

/// The standings and the participants of a running tournament, in the side panes of its page, swiped open and
/// closed by turns.
void swipeTournamentPanes(LiveClient& client)
{
    constexpr std::array names{"River Open", "Giải Mở Rộng Sông Hồng", "红河公开赛"};
    // The tournament is looked for under each of its names, as the client may show any one of
    // them.
    const auto shownName = [&] { return std::ranges::find_if(names, &LiveClient::shows); };
    scenes::sceneManager().gotoScene(SCR_TOURNAMENT_LOBBY, {});
    client.waitUntil([&] { return shownName() != names.end(); });
    // The dereference relies on the wait above: had no name been on the screen, this would be the
    // end iterator.
    client.tapText(*shownName());
    client.waitScene(SCR_TOURNAMENT_DETAILS);
    client.wait(2s);
    for (int fling = 0; fling < flings; ++fling) {
        const bool fromLeft = fling % 2 == 0;
        // An even turn swipes from x = 5 to 245 and then taps at WIDTH - 5; an odd one mirrors
        // both.
        const double edge = fromLeft ? 5 : WIDTH - 5;
        client.swipe({edge, CENTER_Y}, {fromLeft ? edge + 240 : edge - 240, CENTER_Y});
        client.wait(1s);
        client.tap({WIDTH - edge, CENTER_Y});  // Beside the pane, which only closes it.
        client.wait(1s);
    }
}

/// A screen joins the tour by being registered. The transitions take turns, since each draws in its own way.
void tourScreens(LiveClient& client)
{
    using enum engine::Effect;
    constexpr engine::Effect effects[] = {CrossFade, FromRight, SlideRight, Flip, ZoomOutIn};
    engine::SceneManager& scenes = engine::runtime().scenes();
    std::size_t turn = 0;
    for (const std::string& name : scenes.names()) {
        // The effects repeat after five screens, so the sixth is entered with CrossFade again.
        scenes.gotoScene(name, {.effect = effects[turn++ % std::size(effects)]});
        client.wait(1s);
    }
}

}  // namespace

void chooseMotions(std::vector<std::string> names)
{
    chosenMotions = std::move(names);
}

Figure startRatio()
{
    const Display display(Density::Double);
    const LiveServer server({});
    Command client = server.clientOptions();
    // The program's path has to stand before its options.
    client.insert(client.begin(), besideThisProgram("velmarind"));

    // By turns, so that both meet the same load.
    std::vector<Milliseconds> clientTimes;
    std::vector<Milliseconds> floorTimes;
    for (int start = 0; start < starts; ++start) {
        clientTimes.push_back(timeToFirstPaint(display, client));
        floorTimes.push_back(timeToFirstPaint(display, {besideThisProgram("bench-floor")}));
    }
    // A median keeps one slow start among the 15 from moving the figure.
    const auto ours = percentile(clientTimes, 0.5).count();
    const auto floor = percentile(floorTimes, 0.5).count();
    return {ours / floor, fmt::format("{:.0f} ms over {:.0f} ms, the medians of {} starts", ours, floor, starts)};
}

Figure memoryRatio()
{
    // The floor is taken first, and its window's objects are gone before the client is built.
    const double floor = floorMemory();
    double most = 0;
    LiveClient client(Density::Double, {});
    client.run([&] {
        enterLobby(client);
        sitDown(client);
        playGame(client, [&](Point target) {
            client.tap(target);
            // Memory is read after each tap of the game and the highest reading kept, so that a
            // peak in mid-game counts even if it is given back by the end.
            most = std::max(most, residentMebibytes());
        });
    });
    return {most / floor, fmt::format("{:.1f} MiB over {:.1f} MiB", most, floor)};
}

/// The work and painting of each frame at 3x, through the heaviest motions; `share` of the frames (1 for all) took
/// at most the figure's time, over a frame.
Figure frameShare(double share)
{
    const std::pair<const char*, void (*)(LiveClient&)> workloads[] = {
        {"lobby", scrollLobby},
        {"game", playWholeGame},
        {"caro", pinchAndFlingCaro},
        {"history", replayAndScrollHistory},
        {"chat", scrollChat},
        {"football", openAndCloseFootballGroups},
        {"tournament", swipeTournamentPanes},
        {"screens", tourScreens}};  // Last: some leave an alert.

    // The frames of all motions go into one pool, so a motion with more frames weighs more in the
    // percentile. `each` keeps the motions apart for the detail.
    std::vector<Milliseconds> all;
    std::string each;
    LiveClient client(Density::Triple, {.tables = crowdedLobby,
                                        .moves = movesOfAGame,
                                        .historyGames = historyGames,
                                        .chatLines = chatLines,
                                        .footballMatches = footballMatches});
    client.run([&] {
        // Drops the frames drawn before the first motion, which would otherwise count towards it.
        std::ignore = client.takeFrameTimes();
        for (const auto& [name, workload] : workloads) {
            if (!chosenMotions.empty() && std::ranges::find(chosenMotions, name) == chosenMotions.end())
                continue;
            workload(client);
            const std::string worstScreen = client.worstFrameScreen();
            const auto times = client.takeFrameTimes();
            all.insert(all.end(), times.begin(), times.end());
            each += fmt::format(", {} {:.1f}/{:.0f} ({})", name, percentile(times, 0.99).count(),
                                percentile(times, 1).count(), worstScreen);
        }
    });
    const Milliseconds time = percentile(all, share);
    // Dividing two durations gives a plain number: a time of a quarter of a frame yields 0.25.
    return {time / engine::Frames(1),
            fmt::format("{:.1f} ms in {} frames (p99/worst {:.1f}/{:.0f}{})", time.count(), all.size(),
                        percentile(all, 0.99).count(), percentile(all, 1).count(), each)};
}

Figure frameP99Share()
{
    return frameShare(0.99);
}

Figure frameWorstShare()
{
    return frameShare(1);
}

Figure idlePaints()
{
    Figure figure;
    LiveClient client(Density::Double, {});
    client.run([&] {
        const PaintCounter paints;
        client.wait(settlingTime);
        // Paints up to here belong to settling and are only reported. With 12 before and 12 after
        // the idle span the figure is 0.
        const int before = paints.count();
        client.wait(idleTime);
        figure = {static_cast<double>(paints.count() - before),
                  fmt::format("the home screen, after {} paints while it settled", before)};
    });
    return figure;
}

Figure idleCpuShare()
{
    Milliseconds spent{};
    // The opponent thinks for longer than the 2 s of settling and 10 s of idling together, so that
    // no move falls into the measured span.
    LiveClient client(Density::Double, {.thinkingTime = 1min});
    client.run([&] {
        enterLobby(client);
        sitDown(client);
        client.wait(settlingTime);
        const Milliseconds before = processTime();
        client.wait(idleTime);
        spent = processTime() - before;
    });
    // The time of all threads is set against one clock, so 200 ms of work in 10 s is 0.02, and
    // several busy threads could exceed 1.
    return {spent / idleTime, fmt::format("{:.0f} ms in {} s, all threads", spent.count(), idleTime.count())};
}

}  // namespace bench
