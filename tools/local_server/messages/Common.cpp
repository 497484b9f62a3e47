/*
 * Answers the general requests: keep-alives, the token handshake that ties a connection to its
 * user, the ranking of the richest players, and error reports, which go to the log. Access::Anyone
 * marks those that need no signed-in user.
 */
#include "local_server/Features.h"
#include "local_server/Server.h"
#include "protocol/Device.h"
#include "protocol/Rooms.h"
#include "protocol/SignIn.h"

#include <algorithm>

namespace local_server {

using namespace protocol;

namespace {

constexpr std::size_t topPlayerCount = 10;
constexpr auto latestClientVersion = "3.6.7";

/// The ranking's regulars. They have no accounts.
std::vector<TopPlayer> champions()
{
    return {{"KyVuong", 48'250'000}, {"PhaoDau", 31'900'000},   {"LaoTuong", 22'475'000}, {"Meilin", 12'040'000},
            {"SongMa", 8'615'000},   {"RiverGuard", 5'330'000}, {"ThuyTien", 2'780'000},  {"TotQuaSong", 1'450'000},
            {"Weihao", 865'000},     {"BinhPhong", 412'500}};
}

void acceptToken(const Request& request)
{
    request.succeed(HandshakeAnswer{latestClientVersion});
    // A request that came without a connection is answered too, but there is nothing to bind.
    if (request.connection)
        request.server.connections().bind(*request.connection, request.user().username);
}

void listTopPlayers(const Request& request)
{
    auto players = champions();
    for (const auto& [name, account] : request.server.accounts().byName)
        players.push_back({name, account.money});
    // The sort is stable and the regulars come first in the list, so at equal money a regular
    // stays ahead of an account.
    std::ranges::stable_sort(players, std::greater(), &TopPlayer::money);
    // This only ever cuts, as the ten regulars alone fill the list. An account with 500'000 pushes
    // out the last of them, who has 412'500.
    players.resize(topPlayerCount);
    request.succeed(players);
}

void takeErrorReport(const Request& request)
{
    const auto report = request.dataAs<ErrorReport>();
    request.server.log(report.subject + "\n" + report.content);
    request.succeed();
}

}  // namespace

void addCommonMessages(Server& server)
{
    server.handle(GROUP.COMMON,
                  {
                      {TYPE.CLIENT_NOOP, [](const Request& request) { request.succeed(); }, Access::Anyone},
                      {TYPE.NOOP, [](const Request&) {}, Access::Anyone},  // The client's answer to our question.
                      {TYPE.REQUEST_TOKEN, acceptToken},
                      {TYPE.GET_TOP_PLAYERS, listTopPlayers},
                      {TYPE.SEND_FEEDBACK_EMAIL, takeErrorReport, Access::Anyone},
                  });
}

}  // namespace local_server
