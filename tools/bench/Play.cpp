/*
 * Sets up opponents and records on the server, and plays whole games of chess and Caro through a
 * driver that taps the client's screen. On the server's side, listeners and the schedule make the
 * chess hosts answer each move and resign in time. On the player's side, chess is played from the
 * pictures on the stage alone, with the server's messages telling whose turn it is, while Caro
 * reads the board view itself. The chess steps go in a circle: `enterLobby` once, then `sitDown`,
 * `playGame` and `leaveTable` for each game.
 */
#include "bench/Play.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/Network.h"
#include "drive/Sight.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"
#include "local_server/Console.h"
#include "local_server/Server.h"
#include "local_server/caro/House.h"
#include "local_server/chess/House.h"
#include "views/caro/Board.h"

#include <fmt/core.h>

#include <algorithm>

namespace bench {
namespace {

using namespace Constants;
using drive::Driver;
using engine::Point;

constexpr auto hostName = "house";
constexpr auto caroHostName = "carohouse";
constexpr int kindsOfTable = 5;
constexpr auto longestSlide = 500ms;

/// Counts the server's messages of a type, and of a code if one is given.
class Awaited {
public:
    // Counts only from here on, so it must be made before the tap that brings the message. The
    // callback holds `this`, so the object must stay where it is.
    explicit Awaited(protocol::Type type, std::optional<protocol::Code> code = {})
    {
        global().network->addCallback(lifetime_, [this, type, code](const protocol::ServerMessage& message) {
            count_ += message.type == type && (!code || message.code == code) ? 1 : 0;
        });
    }

    [[nodiscard]] int count() const { return count_; }

private:
    int count_ = 0;
    // Declared last, so it is destroyed first and the callback ends before the count does.
    base::Lifetime lifetime_;
};

/// Where the pictures of that beginning of a name stand on the board.
std::vector<Point> placesOf(std::string_view name)
{
    const drive::Sight sight;
    std::vector<Point> places;
    for (const drive::Sighting& each : sight.all()) {
        // The name need only begin the file's name, so "red" finds all the red pieces.
        if (each.label.find(fmt::format("/{}/{}", global().settings.graphicsPath, name)) != std::string::npos)
            places.push_back(each.box.center());
    }
    return places;
}

std::vector<Point> ownPieces()
{
    // The y axis points down, so the general with the larger y is the lower one, and that side is
    // the user's. Without both generals on the screen, `at` throws.
    return placesOf(placesOf("redgeneral").at(0).y > placesOf("bluegeneral").at(0).y ? "red" : "blue");
}

/// Tries the pieces and their dots until the board takes a move. `turn` varies the first piece.
void makeMove(Driver& player, std::size_t turn, const std::function<void(Point)>& tapTarget)
{
    const std::vector<Point> pieces = ownPieces();
    for (std::size_t tried = 0; tried < pieces.size(); ++tried) {
        // Wraps around: with 16 pieces, turn 17 starts at piece 1, goes on to 15 and ends with 0.
        player.tap(pieces[(turn + tried) % pieces.size()]);
        for (const Point target : placesOf("dot")) {
            tapTarget(target);
            // The dots vanish when the move is taken. If the board refuses it they stay, and the
            // next one is tried.
            if (placesOf("dot").empty())
                return;
        }
    }
    throw drive::Error("no piece can move; " + Driver::describeScreen());
}

// Searches depth first, and enters only visible groups. The result belongs to the stage, so
// callers look it up again after frames have passed instead of keeping it.
const views::caro::Board* caroBoardIn(const engine::Group& group)
{
    for (const auto& child : group.children()) {
        if (const auto* board = dynamic_cast<const views::caro::Board*>(child.get()))
            return board;
        if (const auto* inner = dynamic_cast<const engine::Group*>(child.get()); inner && inner->isVisible())
            if (const auto* board = caroBoardIn(*inner))
                return board;
    }
    return nullptr;
}

/// The first free cell along the middle rows, so that the user's stones soon make a line of five.
std::optional<rules::caro::Cell> nextCaroCell(const rules::caro::Game& game)
{
    constexpr int middle = rules::caro::rowCount / 2;
    for (int offset = 0; offset < rules::caro::rowCount; ++offset) {
        // Goes outwards from the middle by turns: offsets 0, 1, 2, 3, 4 give rows 0, -1, +1, -2,
        // +2 from it. Rows that fall off the board are skipped below.
        const int row = middle + (offset % 2 == 0 ? offset / 2 : -(offset + 1) / 2);
        for (int col = 4; col <= rules::caro::colCount; ++col) {
            if (row >= 1 && row <= rules::caro::rowCount && !game.refusalAt({col, row}))
                return rules::caro::Cell{col, row};
        }
    }
    return std::nullopt;
}

}  // namespace

void seatOpponents(local_server::Server& server, const Opponents& opponents)
{
    using namespace local_server::chess;
    for (int number = 0; number < opponents.tables; ++number) {
        HousePlayer& host = house(server).player(hostName + std::to_string(number));
        host.habits.starts = true;
        // Times run through 10, 15, 20, 25 and 30 minutes and start over: table 7 gets 20.
        host.host({.time = 10min + number % kindsOfTable * 5min, .bet = 0});
    }

    // Shared by the listeners, which outlive this call. It is one count for all tables, restarted
    // by each game, so it fits one running game at a time.
    const auto moves = std::make_shared<int>();
    const auto answer = [&server, opponents, moves](const Table& table) {
        if (table.turn != Seat::Host)
            return;
        HousePlayer& host = house(server).player(table.host.user->username);
        // Whether to go on is settled now, not when the host has thought. With `moves` at 2, the
        // host plays at counts 0 and 1 and resigns at 2, which is its third turn.
        server.schedule().after(
            server.lifetime(), opponents.thinkingTime,
            [&host, goesOn = (*moves)++ < opponents.moves] { goesOn ? host.play() : host.resign(); });
    };
    tables(server).gameStarted.listen(server.lifetime(), [=](const Table& table) {
        *moves = 0;
        // No move precedes the host's first one, so the start of the game has to set it off.
        answer(table);
    });
    tables(server).moveMade.listen(server.lifetime(), [=](const MoveMade& made) { answer(made.table); });
}

void fillRecords(local_server::Server& server, const Opponents& opponents)
{
    constexpr int gamesACommand = 100;
    server.accounts().open(rivalName, server.now());
    for (int games = 0; games < opponents.historyGames; games += gamesACommand) {
        // The last command takes what is left: 250 games go as 100, 100 and 50.
        const int count = std::min(gamesACommand, opponents.historyGames - games);
        server.console().run(fmt::format("games {} {} {}", username, rivalName, count));
    }
    for (int line = 0; line < opponents.chatLines; ++line)
        server.console().run(
            fmt::format("chat {} {} Line {} of the chat, long enough to fold once", rivalName, username, line + 1));
}

void seatCaroHost(local_server::Server& server)
{
    local_server::caro::HousePlayer& host = local_server::caro::house(server).player(caroHostName);
    host.thinkingTime = 300ms;
    host.host({.bet = 0, .time = 10min});
}

void sitAtCaroTable(Driver& player)
{
    player.waitText(caroHostName);
    player.tapText(caroHostName);
    player.waitScene(SCR_GOMOKU_GUEST);
}

void playCaroGame(Driver& player)
{
    sitAtCaroTable(player);
    player.waitUntil([] { return Driver::showsPicture("btn_ready.png"); });
    player.tapPicture("btn_ready.png");
    while (!Driver::shows(MUI.TAP_TO_RESTART_TITLE)) {
        const views::caro::Board* board = nullptr;
        // Leaves with the result on the screen or with a board on which it is the user's turn, so
        // `board` is not null past the check below.
        player.waitUntil([&] {
            board = caroBoardIn(engine::runtime().stage());
            return Driver::shows(MUI.TAP_TO_RESTART_TITLE) || (board && board->isOwnTurn());
        });
        if (Driver::shows(MUI.TAP_TO_RESTART_TITLE))
            break;
        const auto cell = nextCaroCell(board->game());
        if (!cell)
            throw drive::Error("the Caro board is full; " + Driver::describeScreen());
        const int stones = board->game().stoneCount();
        player.tap(board->centreOnStage(*cell));
        // Waits for the stone to land. Otherwise the next round could still find it the user's
        // turn and tap once more.
        player.waitUntil([&] {
            const auto* now = caroBoardIn(engine::runtime().stage());
            return Driver::shows(MUI.TAP_TO_RESTART_TITLE) || (now && now->game().stoneCount() > stones);
        });
    }
    player.press(engine::Key::Back);
    player.waitScene(SCR_GOMOKU_LOBBY);
}

void enterLobby(Driver& player)
{
    player.tapPicture("btn_beginner_en.png");
    player.waitScene(SCR_CHINESE_CHESS_LOBBY);
    // The scene alone is not enough: `sitDown` needs a host's name to tap.
    player.waitText(hostName);
}

void sitDown(Driver& player)
{
    player.tapText(hostName);
    player.waitScene(SCR_CHINESE_CHESS_GUEST);
    const Awaited starts(TYPE.HOST_START_CHINESE_CHESS_TABLE, CODE.BROADCASTING_REQUEST);
    // The label has a placeholder, which the screen shows filled in, so only the part before it is
    // looked for. Without a '%' the whole label is used.
    player.tapText(MUI.READY_BUTTON_LABEL.substr(0, MUI.READY_BUTTON_LABEL.find('%')));
    player.waitUntil([&] { return starts.count() > 0; });
}

int playGame(Driver& player, const std::function<void(Point)>& tapTarget)
{
    const Awaited moves(TYPE.PLAYER_MOVES_IN_CHINESE_CHESS_TABLE, CODE.BROADCASTING_REQUEST);
    const Awaited ends(TYPE.FINISHES_CHINESE_CHESS_TABLE);
    for (int turn = 0; true; ++turn) {
        // Turn 0 waits for the opponent's first move, turn 1 for the second. If the host resigns
        // after 10 moves, the user has answered each, and turn 10 returns 10.
        player.waitUntil([&] { return moves.count() > turn || ends.count() > 0; });
        // Pieces are found by where they stand on the screen, so they must have stopped sliding.
        // The end is checked afterwards, which also catches one that came meanwhile.
        player.wait(longestSlide);
        if (ends.count() > 0)
            return turn;
        makeMove(player, static_cast<std::size_t>(turn), tapTarget);
    }
}

int playGame(Driver& player)
{
    return playGame(player, [&](Point target) { player.tap(target); });
}

void leaveTable(Driver& player)
{
    player.tapText(MUI.CLOSE_BUTTON_LABEL);
    player.tap({CENTER_X, CENTER_Y});
    player.wait(longestSlide);
    player.press(engine::Key::Back);
    player.waitScene(SCR_CHINESE_CHESS_LOBBY);
}

}  // namespace bench
