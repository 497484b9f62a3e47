/*
 * Gives the console commands that show users messages from the server. Announcements and the
 * football and tournament banners go through broadcast, which wraps them in one notice and sends
 * it to everyone online; the free text is pushed to the same users, and the last two commands
 * address a single one.
 */
#include "protocol/Broadcasts.h"

#include "local_server/Features.h"
#include "local_server/Server.h"
#include "protocol/Sharing.h"

namespace local_server {

using namespace protocol;

namespace {

constexpr std::chrono::minutes timeToStart{15};

void broadcast(Server& server, int broadcastType, const BroadcastData& data)
{
    ServerMessage notice{GROUP.COMMON, TYPE.BROADCAST_ALL_USERS, CODE.BROADCASTING_REQUEST};
    notice.message = base::toJson(BroadcastNotice{{broadcastType, data}});
    for (const auto& username : server.connections().onlineUsers())
        server.connections().send(username, notice);
}

void announce(CommandLine& line)
{
    broadcast(line.server, GAME_DATA.BROADCAST_DATA_TYPE.ADMIN_MESSAGE, {.message = line.text()});
}

void announceFootball(CommandLine& line)
{
    // Braces evaluate from left to right, so the first word is the host and the rest the guest:
    // "Lions Red Tigers" gives "Lions" and "Red Tigers". The host's name can have only one word.
    const FootballTeams teams{line.word(), line.text()};
    broadcast(line.server, footballBroadcast, {.game = teams, .remainingTimeInSeconds = timeToStart});
}

void announceTournament(CommandLine& line)
{
    const auto name = line.text();
    // When no tournament matches, the typed text serves as both identifier and name, so the banner
    // can be shown without one.
    const auto tournament = findTournament(line.server, name).value_or(TournamentRef{Id(base::Json(name)), name});
    broadcast(line.server, tournamentBroadcast, {.tournament = tournament, .remainingTimeInSeconds = timeToStart});
}

void sendFreeText(CommandLine& line)
{
    const FreeText text{line.text()};
    for (const auto& username : line.server.connections().onlineUsers())
        line.server.push(username, GROUP.COMMON, TYPE.SERVER_BROADCAST_FREE_TEXT, text);
}

void congratulate(CommandLine& line)
{
    const auto& account = line.account();
    // Only the message is sent; the account's level is read and stays as it is.
    const Achievement achievement{.achievementType = GAME_DATA.ACHIEVEMENT_TYPE.GET_NEW_LEVEL,
                                  .chineseChessLevel = account.chess.level};
    line.server.push(account.username, GROUP.USER, TYPE.ACHIEVEMENT_SHARING, achievement);
}

void sendAsTyped(CommandLine& line)
{
    // The user is read first, as text() then takes the remaining words as the JSON.
    const auto& account = line.account();
    const auto message = ServerMessage::decode(line.text());
    if (!message)
        CommandLine::refuse("that is no JSON object");
    // Relies on refuse not returning, since message is dereferenced. The message goes out as
    // decoded, without a check of its group or type.
    line.server.connections().send(account.username, *message);
}

}  // namespace

void addBroadcasts(Server& server)
{
    server.console().add({
        {"announce TEXT", "show everyone an administrator's message", announce},
        {"say TEXT", "show everyone a free text", sendFreeText},
        {"football HOST GUEST", "show everyone a football banner", announceFootball},
        {"tournament NAME", "show everyone the banner of a tournament, by its name or its identifier",
         announceTournament},
        {"congratulate USER", "congratulate the user on the present level", congratulate},
        {"push USER JSON", "send any server message", sendAsTyped},
    });
}

}  // namespace local_server
