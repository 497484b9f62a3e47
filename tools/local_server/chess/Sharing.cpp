/*
 * Answers requests to share a finished game or an achievement, and keeps the screenshots that
 * clients upload over HTTP. The signal for a finished game fills a map that a later share request
 * reads, while uploads fill a short list that downloads search. Both live in one state object of
 * the server.
 */
#include "protocol/Sharing.h"

#include "local_server/chess/Chess.h"
#include "local_server/chess/Tables.h"

#include <algorithm>
#include <deque>

namespace local_server::chess {

using namespace protocol;

namespace {

constexpr std::string_view uploadPath = "/sharing_images";
constexpr std::string_view picturePath = "/sharing/";
constexpr std::size_t picturesKept = 20;

struct Screenshot {
    std::string name;
    std::string bytes;
};

/// The server's state behind shared posts. It is not saved.
struct Shared {
    // Game ids by table id. The next game to end at a table replaces its entry, and the entry
    // outlives the table, so a game can still be shared after its table has closed.
    std::map<Id, Id> lastGameAt;
    std::deque<Screenshot> screenshots;  ///< Newest first.
};

// This server draws no pictures, so those that these two answers name are not there.

void shareGame(const Request& request)
{
    const auto& games = request.server.state<Shared>().lastGameAt;
    const auto game = games.find(request.dataAs<protocol::chess::TableRequest>().tableId);
    if (game == games.end())
        return request.fail(ERROR.CHINESE_CHESS_TABLE_UNAVAILABLE);
    request.succeed(SharedPicture{"sharing/" + game->second.text() + ".png", game->second});
}

void shareAchievement(const Request& request)
{
    request.succeed(SharedPicture{.imagePath = "sharing/achievement.png",
                                  .achievementType = request.dataAs<Achievement>().achievementType});
}

HttpResponse upload(Shared& shared, const HttpRequest& request)
{
    const auto name = request.headers.find("filename");
    if (name == request.headers.end() || name->second.empty() || request.body.empty())
        return {400, "text/plain", "A picture needs a name and bytes\n"};
    shared.screenshots.push_front({name->second, request.body});
    // The minimum keeps resize from growing the list: 5 pictures stay 5, and the 21st pushes out
    // the oldest.
    shared.screenshots.resize(std::min(shared.screenshots.size(), picturesKept));
    return {.body = "{}"};
}

HttpResponse download(const Shared& shared, const HttpRequest& request)
{
    // Cuts "/sharing/a.png" to "a.png", so the path must begin with picturePath. Of two pictures
    // with one name the newer is found, since it stands first.
    const auto found =
        std::ranges::find(shared.screenshots, request.path.substr(picturePath.size()), &Screenshot::name);
    return found == shared.screenshots.end() ? HttpResponse::notFound() : HttpResponse{200, "image/png", found->bytes};
}

}  // namespace

void addSharing(Server& server)
{
    auto& shared = server.state<Shared>();
    tables(server).gameOver.listen(
        server.lifetime(), [&shared](const GameOver& over) { shared.lastGameAt[over.table.id] = over.table.gameId(); });
    server.handle(GROUP.COMMON,
                  {{TYPE.SHARE_END_GAME, shareGame}, {TYPE.GENERATE_ACHIEVEMENT_SHARING, shareAchievement}});
    // Without std::ref and std::cref, bind_front would store copies of the state, and downloads
    // would not see later uploads.
    server.addWebRoute({"POST", std::string(uploadPath), std::bind_front(upload, std::ref(shared))});
    server.addWebRoute({"GET", std::string(picturePath), std::bind_front(download, std::cref(shared))});
}

}  // namespace local_server::chess
