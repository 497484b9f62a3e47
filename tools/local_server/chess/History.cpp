/*
 * Records chess games while they are played and answers requests about the finished ones. Events
 * of the tables drive the recording: a start opens an entry under the table's id, a move appends a
 * step, and the end takes the entry out and, if somebody lost, puts it at the front of the
 * server's `History`. The request handlers and the web route read from there, looking games up by
 * player, id or file name. The console command fills the same history through house players, whose
 * games raise the same events.
 */
#include "local_server/chess/History.h"

#include "local_server/chess/House.h"
#include "local_server/chess/Tables.h"
#include "protocol/QuickProfile.h"
#include "protocol/Sharing.h"
#include "protocol/chess/Pawn.h"

#include <fmt/core.h>

#include <algorithm>

namespace local_server::chess {

using namespace protocol;
using namespace protocol::chess;

namespace {

constexpr std::size_t mostNamesFound = 20;
constexpr int largestPage = 50;
constexpr int movesOfAQuickGame = 6;

/// The games that are being played, by table. They are not saved: a game that a restart cuts short is lost.
struct Recordings {
    // A table has at most one entry, made by `begin` and taken out by `finish`, so moves and
    // endings find their game by the table's id alone.
    std::map<Id, FinishedGame> byTable;
};

PlayerSummary summaryOf(const Account& user)
{
    return {user.username, user.avatar, user.money, user.chess.level};
}

// Rows and columns count from 1, so both dimensions have one element more than the board, and a
// pawn's square can be used as an index without subtracting. Squares without a pawn keep a default
// `Json`.
base::Json snapshotOf(const rules::chess::Setup& setup)
{
    base::Json::Array rows(rules::chess::rowCount + 1);
    std::vector<base::Json::Array> cells(rules::chess::rowCount + 1, base::Json::Array(rules::chess::colCount + 1));
    for (const auto& pawn : setup.pawns)
        cells[pawn.square.row][pawn.square.col] = base::toJson(toWire(pawn));
    // Starts at 1, so row 0 stays a default `Json` and does not become an array.
    for (int row = 1; row <= rules::chess::rowCount; ++row)
        rows[row] = base::Json::array(std::move(cells[row]));
    return base::Json::array(std::move(rows));
}

std::vector<CapturedPawn> capturesOf(const rules::chess::Setup& setup)
{
    std::vector<CapturedPawn> captures;
    for (const auto& pawn : setup.deletedPawns)
        captures.push_back({codeOf(pawn.kind), static_cast<int>(pawn.player), pawn.hidden});
    return captures;
}

/// A step with what every step has: the players and their clocks.
HistoryStep stepOf(const Table& table)
{
    return {.createdAt = isoText(table.server.now()),
            .player1 = summaryOf(*table.host.user),
            .player2 = summaryOf(*table.guest.user),
            .player1RemainingTime = static_cast<int>(wholeSeconds(table.clockOf(Seat::Host)).count()),
            .player2RemainingTime = static_cast<int>(wholeSeconds(table.clockOf(Seat::Guest)).count())};
}

// The first step shows the opening position and has no `lastMove`. Its time is moved from
// `createdAt` to `startAt`, which sets it apart from the steps that follow.
void begin(Recordings& recordings, const Table& table)
{
    const auto setup = table.position.setup();
    auto first = stepOf(table);
    first.pawnSnapshot = snapshotOf(setup);
    first.startAt = std::exchange(first.createdAt, {});

    // Assigning an empty game drops whatever the table still had on record, so that a new game
    // never continues the steps of an earlier one.
    auto& game = recordings.byTable[table.id] = {};
    // This reads `first.startAt`, so it has to come before `first` is moved into the steps.
    game.summary = {.startAt = *first.startAt,
                    .time = static_cast<double>(table.terms.time.count()),
                    .bet = table.stake(),
                    .isMystery = table.terms.isMystery};
    game.steps.push_back(std::move(first));
}

// A move at a table without a recording is ignored. The snapshot shows the position that the table
// has when the event arrives.
void note(Recordings& recordings, const MoveMade& made)
{
    const auto found = recordings.byTable.find(made.table.id);
    if (found == recordings.byTable.end())
        return;
    const auto setup = made.table.position.setup();
    auto step = stepOf(made.table);
    step.pawnSnapshot = snapshotOf(setup);
    step.lastMove = made.move;
    // The id and the version concern the live table, so they are cleared in the recorded copy;
    // `made.move` itself is unchanged.
    step.lastMove->tableId = {};
    step.lastMove->version.reset();
    // Until something has been captured the field stays unset instead of holding an empty list.
    if (!setup.deletedPawns.empty())
        step.deletedPawnSnapshot = capturesOf(setup);
    found->second.steps.push_back(std::move(step));
}

// The recording leaves the map before the result is looked at, so a draw, which has no loser, is
// dropped and leaves nothing behind for the table.
void finish(Server& server, Recordings& recordings, const GameOver& over)
{
    const auto found = recordings.byTable.find(over.table.id);
    if (found == recordings.byTable.end())
        return;
    auto game = std::move(found->second);
    recordings.byTable.erase(found);
    if (!over.loser)
        return;

    // Both chairs are dereferenced here, so the event must be raised while the two players still
    // have their seats.
    const Account& loser = *over.table.chair(*over.loser).user;
    const Account& winner = *over.table.chair(opposite(*over.loser)).user;
    // The closing step has clocks and a loser but no snapshot. `sendSteps` looks for the loser in
    // exactly this last step.
    auto last = stepOf(over.table);
    last.loser = Loser{loser.username, over.reason};
    game.steps.push_back(std::move(last));

    auto& kept = history(server);
    // The counter is raised before it is used, so the first game is "game-1". It is a saved field
    // of its own and does not depend on how many games the list holds.
    game.summary.gameId = Id(fmt::format("game-{}", ++kept.recorded));
    game.summary.winnerUsername = winner.username;
    game.summary.loserUsername = loser.username;
    game.summary.winnerChineseChessLevel = winner.chess.level;
    game.summary.loserChineseChessLevel = loser.chess.level;
    // Inserting at the front keeps the newest first, which `playQuickGame` and `playGames` rely on
    // when they take `games.front()`. It also invalidates pointers and references to games
    // obtained earlier.
    kept.games.insert(kept.games.begin(), std::move(game));
}

// Pages count from 1, and an index below that gives the first page. The size is held between 1 and
// 50. Page 3 with size 20 skips 40 matching games and lists the 41st to the 60th.
void listGames(const Request& request)
{
    const auto asked = request.dataAs<HistoryPageRequest>();
    const int size = std::clamp(asked.pageSize, 1, largestPage);
    // The cast comes before the multiplication, so the product is formed in `std::size_t` and not
    // in `int`.
    const auto skip = static_cast<std::size_t>(std::max(asked.pageIndex - 1, 0)) * size;
    std::vector<HistoryGame> page;
    std::size_t seen = 0;
    for (const auto& game : history(request.server).games) {
        if (game.summary.winnerUsername != asked.username && game.summary.loserUsername != asked.username)
            continue;
        // `seen` counts only the games of the asked player, as the others were passed over above.
        // With a size of 2 and a skip of 2, matches 0 and 1 are left out and 2 and 3 are taken.
        if (seen++ >= skip && page.size() < static_cast<std::size_t>(size))
            page.push_back(game.summary);
    }
    request.succeed(HistoryPage{std::move(page), asked.tab});
}

// The name has no leading slash: "game-7" gives "history/game-7.json". `serveSteps` strips the
// slash from the request's path to compare the two.
std::string fileOf(const FinishedGame& game)
{
    return std::string(stepFiles.substr(1)) + game.summary.gameId.text() + ".json";
}

/// A face-down game's steps are a file on the web host, as the real service keeps its long records. So are those
/// of a broken record, so that a broken file can be tried.
void sendSteps(const Request& request)
{
    const auto* game = history(request.server).find(request.dataAs<OldGameRequest>().gameId);
    if (!game)
        return request.fail(ERROR.INVALID_ACTION);
    // The order of the tests matters, because `back()` may be called only once `empty()` is known
    // to be false.
    if (game->summary.isMystery || game->steps.empty() || !game->steps.back().loser)
        return request.succeed(StepsAnswer{.responseType = "file", .dataUrl = fileOf(*game)});
    request.succeed(StepsAnswer{.responseType = "json", .steps = game->steps});
}

// Builds the file name of one game after another and compares it with the path, so no id has to be
// parsed out of the request. A path that fits no game is answered as not found.
HttpResponse serveSteps(Server& server, const HttpRequest& request)
{
    for (const auto& game : history(server).games) {
        if (request.path.substr(1) == fileOf(game))
            return {.body = base::toJson(game.steps).dump()};
    }
    return HttpResponse::notFound();
}

// The total is raised only when the request says that this is a first view; a missing flag counts
// as no. The answer carries the total either way.
void countView(const Request& request)
{
    const auto asked = request.dataAs<OldGameRequest>();
    auto* game = history(request.server).find(asked.gameId);
    if (!game)
        return request.fail(ERROR.INVALID_ACTION);
    if (asked.isFirstView.value_or(false))
        ++game->views;
    request.succeed(GameInfo{game->views});
}

void shareOldGame(const Request& request)
{
    const auto gameId = request.dataAs<OldGameSharing>().gameId;
    if (!history(request.server).find(gameId))
        return request.fail(ERROR.INVALID_ACTION);
    request.succeed(SharedPicture{"sharing/game-" + gameId.text() + ".png", gameId});
}

void searchNames(const Request& request)
{
    const auto keyword = request.dataAs<NameSearch>().keyword;
    std::vector<std::string> found;
    for (const auto& [name, account] : request.server.accounts().byName) {
        // An empty keyword would be found in every name, so it is ruled out and gives an empty
        // list.
        if (!keyword.empty() && name.find(keyword) != name.npos && found.size() < mostNamesFound)
            found.push_back(name);
    }
    request.succeed(NameSearchAnswer{std::move(found)});
}

void sendProfileOfUser(const Request& request)
{
    const auto* user = request.server.accounts().find(request.dataAs<UserRequest>().username);
    if (!user)
        return request.fail(ERROR.TARGET_USERNAME_NOT_EXIST);
    request.succeed(QuickProfileAnswer{QuickProfile{.username = user->username,
                                                    .money = user->money,
                                                    .type = user->type,
                                                    .avatar = user->avatar,
                                                    .chineseChessLevel = user->chess.level}});
}

/// "games lananh khoa 16": the first is a face-down game, the second lasts over an hour, and the third's steps lack
/// their loser, so that a replay cannot show them. Fewer than three games have no broken one.
void playGames(CommandLine& line)
{
    const auto first = line.account().username;
    const auto second = line.account().username;
    const auto count = line.number(1, 100);
    if (first == second)
        CommandLine::refuse("two players are needed");

    auto& server = line.server;
    auto& one = house(server).player(first);
    auto& other = house(server).player(second);
    // Either player's token may have been replaced or its connection closed since it was last
    // used, and the games below are played by sending requests with both.
    one.reclaim();
    other.reclaim();
    for (int game = 1; game <= count; ++game) {
        // The two take turns as host, and the host loses every third game. Over three games
        // `first` wins the first, and `second` wins the other two.
        const bool oneHosts = game % 2 == 1;
        playQuickGame(server, oneHosts ? one : other, oneHosts ? other : one,
                      {.isMystery = game == 1, .hostLoses = game % 3 == 0, .stake = 100});
        // The game just played is at the front. It is fetched again through `history` because
        // `playQuickGame` returns it as const.
        auto& steps = history(server).games.front().steps;
        if (game == 2) {
            // As if each move had taken nine minutes.
            for (std::size_t step = 1; step < steps.size(); ++step)
                steps[step].createdAt = isoText(server.now() + std::chrono::minutes(9) * static_cast<int>(step));
        }
        if (game == 3)
            steps.back().loser.reset();
    }
    line.output = fmt::format("{} games played", count);
}

}  // namespace

// Each step is an ordinary request, so the table's events record the game like any other. The
// guest has to sit and be ready before the host starts. The reference returned is to the front of
// `games`, so it must be used before another game is recorded.
const FinishedGame& playQuickGame(Server& server, HousePlayer& host, HousePlayer& guest, QuickGame game)
{
    if (!host.host({.time = std::chrono::minutes(10), .bet = game.stake, .isMystery = game.isMystery}))
        CommandLine::refuse(host.name() + " may not open a table");
    guest.sitAt(*host.table());
    guest.ready();
    host.start();
    for (int move = 0; move < movesOfAQuickGame; ++move) {
        host.play();
        guest.play();
    }
    (game.hostLoses ? host : guest).resign();
    // Both leave, so that neither is still at this table when the next game is set up.
    guest.leave();
    host.leave();
    return history(server).games.front();
}

// Gives null for an unknown id. The pointer is good only until `games` changes.
FinishedGame* History::find(const Id& gameId)
{
    const auto found = std::ranges::find(games, gameId, [](const FinishedGame& game) { return game.summary.gameId; });
    return found == games.end() ? nullptr : &*found;
}

void addHistory(Server& server)
{
    server.restore<History>();
    // The listeners below keep a reference to this state, so it has to live as long as they
    // listen.
    auto& recordings = server.state<Recordings>();
    auto& all = tables(server);
    all.gameStarted.listen(server.lifetime(), [&recordings](const Table& table) { begin(recordings, table); });
    all.moveMade.listen(server.lifetime(), [&recordings](const MoveMade& made) { note(recordings, made); });
    all.gameOver.listen(server.lifetime(),
                        [&server, &recordings](const GameOver& over) { finish(server, recordings, over); });

    server.handle(GROUP.CHINESE_CHESS, {
                                           {TYPE.GET_LIST_OF_OLD_CHINESE_CHESS_GAMES, listGames},
                                           {TYPE.GET_STEPS_OF_OLD_CHINESE_CHESS_GAME, sendSteps},
                                           {TYPE.GET_INFO_OF_OLD_CHINESE_CHESS_GAME, countView},
                                       });
    server.handle(GROUP.COMMON, {{TYPE.SHARE_OLD_GAME, shareOldGame}});
    server.handle(GROUP.USER, {{TYPE.SEARCH_USERNAME, searchNames}, {TYPE.GET_PROFILE_OF_USER, sendProfileOfUser}});
    // `std::ref` is needed because `std::bind_front` would otherwise store a copy of the server.
    server.addWebRoute({"GET", std::string(stepFiles), std::bind_front(serveSteps, std::ref(server))});
    server.console().add(
        {{"games USER USER COUNT", "let house players play quick games in the two accounts' names", playGames}});
}

}  // namespace local_server::chess
