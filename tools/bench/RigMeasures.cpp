// The measures that need no window, and a clock that is moved by hand or none.

#include "bench/Measures.h"
#include "bench/Play.h"
#include "bench/Process.h"
#include "core/Constants.h"
#include "engine/Input.h"
#include "engine/Painting.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"
#include "local_server/chess/History.h"
#include "local_server/tournaments/Tournament.h"
#include "protocol/Framer.h"
#include "rig/Rig.h"
#include "scenes/Client.h"
#include "scenes/Navigation.h"

#include <QImage>
#include <fmt/core.h>

#include <algorithm>

namespace bench {
namespace {

using namespace Constants;
using engine::runtime;

constexpr int firstGames = 10;
constexpr int allGames = 200;
constexpr std::size_t kibibyte = 1024;
constexpr std::size_t smallMessage = 64 * kibibyte;
constexpr std::size_t largeMessage = 4 * kibibyte * kibibyte;
constexpr int framerRounds = 15;

/// The client in the lobby, with the server in the same process. It paints what changes, so that pictures and texts
/// take the memory that they do in a window.
class PaintingRig : public rig::Rig {
public:
    explicit PaintingRig(const Opponents& opponents) : Rig(rig::launch<scenes::Client>, {.density = 2})
    {
        seatOpponents(server(), opponents);
        seatCaroHost(server());
        signIn(username);
        enterLobby(*this);
    }

private:
    void frame() override
    {
        Rig::frame();
        engine::Stage& stage = runtime().stage();
        for (const engine::Rect& area : stage.takeDamage())
            std::ignore = engine::renderImage(stage, area, stage.density());
    }
};

std::string messageOf(std::size_t size)
{
    std::string message = R"({"data":[)";
    while (message.size() < size)
        message += R"({"id":1234,"host":{"username":"lan \"the {horse}\""}},)";
    return message + "{}]}";
}

/// In nanoseconds.
double framingTimePerByte(std::string_view message)
{
    const std::size_t repeats = std::max<std::size_t>(1, largeMessage / message.size());
    protocol::Framer framer;
    std::size_t framed = 0;
    const Milliseconds start = processTime();
    for (std::size_t repeat = 0; repeat < repeats; ++repeat) {
        for (std::size_t read = 0; read < message.size(); read += kibibyte)
            framed += framer.feed(message.substr(read, kibibyte)) ? message.size() : 0;
    }
    if (framed != repeats * message.size())
        throw std::runtime_error("the framer lost a message");
    return (processTime() - start) / 1ns / static_cast<double>(framed);
}

}  // namespace

Figure moveFrames()
{
    PaintingRig rig({.moves = 20});
    const auto movesSent = [&] { return rig.sent(protocol::TYPE.PLAYER_MOVES_IN_CHINESE_CHESS_TABLE).size(); };
    engine::Frames most{};
    sitDown(rig);
    playGame(rig, [&](engine::Point target) {
        const auto before = movesSent();
        const auto tapped = engine::now();
        runtime().input().feedTouch(engine::TouchPhase::Began, target);
        runtime().input().feedTouch(engine::TouchPhase::Ended, target);
        if (rig.eventually([&] { return movesSent() > before; }))  // The board refuses a move into check.
            most = std::max(most, std::chrono::round<engine::Frames>(engine::now() - tapped));
    });
    return {static_cast<double>(most.count()), fmt::format("the slowest of {} moves", movesSent())};
}

/// Chess and Caro by turns, each from its own lobby.
Figure growthRatio()
{
    PaintingRig rig({.moves = 5});
    // The server's running tournament ends a round on its own clock, some 28 minutes in, about the 180th game: the
    // house then plays the next round at once, and the heap keeps the peak of that work, 1.5 MiB, and 3.8 MiB when it
    // takes the hole that this rig's picture of the whole screen used. Like the history below, that is no growth of
    // the client's, so the tournament is played out before the first figure.
    for (auto& tournament : local_server::tournaments::tournaments(rig.server()).all) {
        if (tournament.status() == protocol::TournamentStatus::INPROGRESS)
            local_server::tournaments::finish(rig.server(), tournament);
    }
    const auto memoryAfter = [&](int games) {
        for (int game = 0; game < games; ++game) {
            if (game % 2 == 0) {
                sitDown(rig);
                playGame(rig);
                leaveTable(rig);
                scenes::sceneManager().gotoScene(SCR_GOMOKU_LOBBY, {});
            } else {
                playCaroGame(rig);
                scenes::sceneManager().gotoScene(SCR_CHINESE_CHESS_LOBBY, {});
                rig.waitScene(SCR_CHINESE_CHESS_LOBBY);
            }
            // The server shares the process, and what it keeps of each game is no growth of the client's.
            rig.link().clearLog();
            local_server::chess::history(rig.server()).games.clear();
        }
        return residentMebibytes();
    };
    const double first = memoryAfter(firstGames);
    const double last = memoryAfter(allGames - firstGames);
    return {last / first,
            fmt::format("{:.1f} MiB over {:.1f} MiB, chess and Caro by turns, the server's included", last, first)};
}

Figure framerScaling()
{
    const std::string messages[] = {messageOf(smallMessage), messageOf(largeMessage)};
    double small = std::numeric_limits<double>::max();
    double large = small;
    for (int round = 0; round < framerRounds; ++round) {
        small = std::min(small, framingTimePerByte(messages[0]));
        large = std::min(large, framingTimePerByte(messages[1]));
    }
    return {large / small, fmt::format("{:.2f} ns over {:.2f} ns, the best of {} rounds", large, small, framerRounds)};
}

}  // namespace bench
