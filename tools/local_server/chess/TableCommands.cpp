/*
 * Gives the server's console commands to list, pause, resume, draw, resign and close chess tables,
 * and to open a tournament table by hand. Each command finds its table by the number that the list
 * prints, and then calls the same functions that end, pause or cancel games elsewhere. A refused
 * command changes nothing, because all checks come before the first change.
 */
#include "local_server/chess/Chess.h"
#include "local_server/chess/Play.h"
#include "local_server/chess/Results.h"
#include "local_server/chess/Tables.h"
#include "local_server/chess/TournamentTables.h"
#include "protocol/chess/Room.h"

#include <fmt/core.h>

#include <algorithm>

namespace local_server::chess {

using namespace protocol;
using namespace protocol::chess;
using namespace std::chrono_literals;

namespace {

constexpr auto kickOffWindow = 2min;
constexpr std::chrono::seconds longestWait = 24h;

// Reads the next argument as a table number. The code after a refusal relies on the check, here by
// dereferencing the iterator, so refuse must not return.
Table& tableOf(CommandLine& line)
{
    auto& all = tables(line.server).all();
    const auto table = std::ranges::find(all, line.number(1, std::numeric_limits<int>::max()), &Table::number);
    if (table == all.end())
        CommandLine::refuse("there is no such table; see tables");
    return *table;
}

Table& gameOf(CommandLine& line)
{
    auto& table = tableOf(line);
    if (!table.isPlaying())
        CommandLine::refuse("no game is being played there");
    return table;
}

void list(CommandLine& line)
{
    line.output = "Tables:";
    for (const auto& table : tables(line.server).all()) {
        // A table may still lack a guest, but it has had a host since it was opened.
        line.output += fmt::format("\n  {:<5}{} - {}, room {}, {} Ruby{}", table.number, table.host.user->username,
                                   table.guest.user ? table.guest.user->username : "nobody", table.terms.roomType,
                                   table.stake(), table.isPlaying() ? ", playing" : "");
    }
}

void close(CommandLine& line)
{
    auto& table = tableOf(line);
    // A tournament table has to take this path, since its cancellation also emits the signal that
    // tells of a game that will not be played.
    if (table.fixture)
        return cancelTournamentTable(table);
    // Pushed before the table closes, while its players and viewers are still to be told.
    table.push(TYPE.KILL_CHINESE_CHESS_TABLE, Departure{table.host.user->username});
    tables(line.server).close(table);
}

void resign(CommandLine& line)
{
    auto& table = gameOf(line);
    const auto seat = table.seatOf(line.account());
    if (!seat)
        CommandLine::refuse("that user does not play there");
    endGame(table, *seat, GAME_DATA.RESIGNED);
}

void openFixture(CommandLine& line)
{
    // Arguments are consumed in the order of the calls, so host, guest and seconds must be read in
    // separate statements, as the usage text lists them.
    auto& host = line.account();
    auto& guest = line.account();
    // With 60 seconds given, the round starts in one minute and the game is cancelled if it has
    // not begun two minutes after that.
    const auto roundStart = line.server.now() + std::chrono::seconds(line.number(0, longestWait.count()));
    if (&host == &guest)
        CommandLine::refuse("a game takes two players");
    const auto& table =
        openTournamentTable(line.server, host, guest, {Id("console"), roundStart, roundStart + kickOffWindow});
    line.output = fmt::format("table {}, id {}", table.number, table.id.text());
}

}  // namespace

void addTableCommands(Server& server)
{
    server.console().add({
        {"tables", "list the chess tables", list},
        {"pause TABLE", "stop a game's clocks", [](CommandLine& line) { setPaused(gameOf(line), true); }},
        {"resume TABLE", "let them run again", [](CommandLine& line) { setPaused(gameOf(line), false); }},
        {"draw TABLE", "declare a game drawn",
         [](CommandLine& line) { drawGame(gameOf(line), RestartReason::DeclaredDraw); }},
        {"resign TABLE USER", "end a game as if that player had resigned", resign},
        {"close TABLE", "remove a table, or cancel its tournament game", close},
        {"fixture HOST GUEST SECONDS", "open a tournament table whose round starts then", openFixture},
    });
}

}  // namespace local_server::chess
