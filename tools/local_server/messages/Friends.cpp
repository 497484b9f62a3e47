#include "local_server/messages/Friends.h"

#include "local_server/chess/Tables.h"
#include "protocol/QuickProfile.h"

#include <algorithm>

namespace local_server {

using namespace protocol;

namespace {

void quickProfile(const Request& request, Account& user)
{
    auto& friends = request.server.state<Friends>();
    const auto& followers = friends.followersOf[user.username];
    QuickProfile profile{.username = user.username,
                         .money = user.money,
                         .type = user.type,
                         .avatar = user.avatar,
                         .chineseChessLevel = user.chess.level,
                         .chineseChessWinningMatch = user.chess.win,
                         .chineseChessLosingMatch = user.chess.lose,
                         .chineseChessDrawingMatch = friends.drawsOf[user.username],
                         .followers = {followers.begin(), followers.end()},
                         .isFollowed = friends.follows(request.user(), user)};
    if (const auto* table = chess::tables(request.server).tableOf(user)) {
        profile.tableId = table->id;
        profile.roomType = table->terms.roomType;
    }
    request.succeed(QuickProfileAnswer{profile});
}

void follow(const Request& request, Account& user)
{
    auto& friends = request.server.state<Friends>();
    if (&user == &request.user())
        return request.fail(ERROR.FRIEND_SELF_FOLLOW);
    if (friends.follows(request.user(), user))
        return request.fail(ERROR.FRIEND_ALREADY_FOLLOWED);
    friends.followersOf[user.username].push_back(request.user().username);
    request.succeed();
}

void unfollow(const Request& request, Account& user)
{
    if (std::erase(request.server.state<Friends>().followersOf[user.username], request.user().username) == 0)
        return request.fail(ERROR.FRIEND_STILL_NOT_FOLLOWED);
    request.succeed();
}

void countDraw(Friends& friends, const chess::GameOver& over)
{
    if (over.loser)
        return;
    for (const auto* player : {over.table.host.user, over.table.guest.user})
        ++friends.drawsOf[player->username];
}

}  // namespace

bool Friends::follows(const Account& follower, const Account& user) const
{
    const auto followers = followersOf.find(user.username);
    return followers != followersOf.end() && std::ranges::count(followers->second, follower.username) > 0;
}

Route userRoute(Type type, Error ifUnnamed, void (*handler)(const Request&, Account& named))
{
    return {type, [ifUnnamed, handler](const Request& request) {
                const auto username = request.dataAs<UserRequest>().username;
                if (auto* named = request.server.accounts().find(username))
                    handler(request, *named);
                else
                    request.fail(username.empty() ? ifUnnamed : ERROR.TARGET_USERNAME_NOT_EXIST);
            }};
}

void addFriends(Server& server)
{
    chess::tables(server).gameOver.listen(server.lifetime(),
                                          std::bind_front(countDraw, std::ref(server.state<Friends>())));
    server.handle(GROUP.FRIEND,
                  {
                      userRoute(TYPE.GET_USER_QUICK_PROFILE, ERROR.INVALID_REQUEST_USER_QUICK_PROFILE, quickProfile),
                      userRoute(TYPE.FOLLOW, ERROR.INVALID_REQUEST_FOLLOW, follow),
                      userRoute(TYPE.UNFOLLOW, ERROR.INVALID_REQUEST_FOLLOW, unfollow),
                  });
}

}  // namespace local_server
