#include "local_server/Features.h"
#include "local_server/Ledger.h"
#include "local_server/Server.h"
#include "local_server/Terms.h"
#include "local_server/messages/FriendPictures.h"
#include "protocol/Facebook.h"
#include "protocol/Purchases.h"

#include <fmt/core.h>

#include <algorithm>

namespace local_server {

using namespace protocol;

namespace {

constexpr int videosPerDay = 3;
constexpr Money ratingReward = 1'000;
constexpr Money fallbackVideoReward = 200;
constexpr Money rewardPerInvitation = 100;
constexpr int fallbackInvitationLimit = 10;

/// What each user has had for nothing.
struct Rewards {
    static constexpr std::string_view savedAs = "rewards";

    struct Videos {
        int day = 0;
        int count = 0;

        void fields(auto& field)
        {
            field("day", day);
            field("count", count);
        }
    };

    std::map<std::string, Videos, std::less<>> videos;
    std::map<std::string, Videos, std::less<>> invitationsToday;
    std::map<std::string, std::vector<Invitation>, std::less<>> invited;
    std::vector<std::string> rated;

    void fields(auto& field)
    {
        field("videos", videos);
        field("invitationsToday", invitationsToday);
        field("invited", invited);
        field("rated", rated);
    }
};

int today(const Server& server)
{
    return static_cast<int>(std::chrono::floor<std::chrono::days>(server.now()).time_since_epoch().count());
}

/// The video network says who watched: the user's name and the code of the screen it was shown on.
HttpResponse rewardVideo(Server& server, const HttpRequest& request)
{
    const auto screen = std::to_string(GAME_DATA.LOBBY_SCENE);
    if (!request.body.ends_with(screen))
        return {400, "text/plain", "Unknown viewer\n"};
    auto* account =
        server.accounts().find(std::string_view(request.body).substr(0, request.body.size() - screen.size()));
    if (!account)
        return {400, "text/plain", "Unknown viewer\n"};

    auto& watched = server.state<Rewards>().videos[account->username];
    if (watched.day != today(server))
        watched = {today(server), 0};
    if (watched.count >= videosPerDay) {
        server.push(account->username, GROUP.USER, TYPE.WATCH_VUNGLE_VIDEO,
                    VideoRewardAnswer{ERROR.BONUS_FROM_VUNGLE_EXCEEDS_LIMITATION});
    } else {
        ++watched.count;
        adjustMoney(server, *account, server.state<Offer>().environment.vungleReward.value_or(fallbackVideoReward),
                    GAME_DATA.REWARD);
    }
    return {200, "text/plain", "ok\n"};
}

/// Once for each account; nobody checks the store.
void rewardRating(const Request& request)
{
    auto& rated = request.server.state<Rewards>().rated;
    auto& account = request.user();
    if (std::ranges::count(rated, account.username) > 0)
        return request.fail(ERROR.BONUS_FROM_RATING_ALREADY_BONUS);
    rated.push_back(account.username);
    request.succeed();
    adjustMoney(request.server, account, ratingReward, GAME_DATA.BONUS_FROM_RATING_APP);
}

void listInvited(const Request& request)
{
    request.succeed(request.server.state<Rewards>().invited[request.user().username]);
}

/// So much for each friend, up to a number of friends a day.
void rewardInvitation(const Request& request)
{
    auto& server = request.server;
    auto& account = request.user();
    auto& rewards = server.state<Rewards>();
    const auto friends = request.dataAs<InvitationClaim>().invitedUsers;
    const int limit = server.state<Offer>().environment.maximumInvitationPerDay.value_or(fallbackInvitationLimit);
    auto& today_ = rewards.invitationsToday[account.username];
    if (today_.day != today(server))
        today_ = {today(server), 0};
    if (friends.empty() || today_.count + std::ssize(friends) > limit)
        return request.fail(ERROR.BONUS_FROM_INVITING_EXCEEDS_LIMITATION);
    today_.count += static_cast<int>(friends.size());
    for (const auto& one : friends)
        rewards.invited[account.username].push_back({one.userId, one.username});
    request.succeed();
    adjustMoney(server, account, rewardPerInvitation * std::ssize(friends), GAME_DATA.BONUS_FROM_INVITING);
}

void trackInvitation(const Request& request)
{
    request.server.log(fmt::format("{}'s invitation reached {} friends", request.user().username,
                                   request.dataAs<InvitationTracking>().recipients.size()));
}

}  // namespace

void addFreeRuby(Server& server)
{
    server.restore<Rewards>();
    server.handle(GROUP.USER, {{TYPE.EARN_RUBY_BY_RATING_APP, rewardRating},
                               {TYPE.GET_FACEBOOK_FRIENDS, listInvited},
                               {TYPE.EARN_RUBY_BY_INVITING_FRIENDS, rewardInvitation},
                               {TYPE.TRACKING_FACEBOOK_INVITATION, trackInvitation}});
    server.addWebRoute({"POST", "/sandbox/videos", std::bind_front(rewardVideo, std::ref(server))});
    server.addWebRoute({"GET", "/sandbox/friends/", serveFriendPicture});
}

}  // namespace local_server
