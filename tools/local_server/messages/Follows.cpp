/*
 * Answers whom a user follows and finds users by a part of their name. Each follow is put together
 * at the moment of asking from the connections, the saved Presence and the chess tables. Presence
 * is filled by two listeners, one for sign-ins and one for what arrives, which addFollows sets up
 * before it registers the requests.
 */
#include "local_server/messages/Follows.h"

#include "local_server/Server.h"
#include "local_server/chess/Tables.h"
#include "local_server/messages/Friends.h"
#include "protocol/Follows.h"

#include <algorithm>

namespace local_server {

using namespace protocol;

namespace {

constexpr std::size_t mostFound = 30;

// A role other than these three gives nothing, so the follow then shows none.
std::optional<base::Json> roleName(Role role)
{
    switch (role) {
    case Role::Host: return "host";
    case Role::Guest: return "guest";
    case Role::Viewer: return "viewer";
    default: return std::nullopt;
    }
}

Follow followOf(Server& server, Account& user)
{
    Follow follow{.username = user.username,
                  .avatar = user.avatar,
                  .isOnline = server.connections().of(user.username).has_value()};
    // A user who has not signed in since presence has been kept has no entry, and the fields stay
    // at their defaults.
    if (const auto seen = server.state<Presence>().of.find(user.username); seen != server.state<Presence>().of.end()) {
        follow.lastLoginAt = seen->second.lastLoginAt;
        follow.lastUsedDevice = seen->second.lastUsedDevice;
    }
    if (const auto* table = chess::tables(server).tableOf(user))
        follow.role = roleName(table->roleOf(user));
    return follow;
}

void listFollows(const Request& request)
{
    FollowsAnswer answer;
    // The state is kept the other way round, as followers by the user they follow, so all of it is
    // searched for the requester's name. A name without an account is passed over.
    for (const auto& [name, followers] : request.server.state<Friends>().followersOf) {
        auto* followed = request.server.accounts().find(name);
        if (followed && std::ranges::count(followers, request.user().username) > 0)
            answer.follows.push_back(followOf(request.server, *followed));
    }
    request.succeed(answer);
}

// Folds only A to Z, so "Meilin" becomes "meilin". The bytes of other UTF-8 letters stay as they
// are, and such letters match only in the same case.
std::string folded(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return result;
}

void findFriend(const Request& request)
{
    const auto wanted = folded(request.dataAs<UserRequest>().username);
    // An empty text is part of every name and would match all users.
    if (wanted.empty())
        return request.fail(ERROR.INVALID_REQUEST_FIND_USER);
    FindFriendAnswer answer;
    for (const auto& [name, account] : request.server.accounts().byName) {
        // Takes the first matches in the order of byName, without the requester. Once the list is
        // full, the rest of the loop adds nothing.
        if (answer.users.size() < mostFound && &account != &request.user() &&
            folded(name).find(wanted) != std::string::npos)
            answer.users.push_back({.username = name, .avatar = account.avatar});
    }
    request.succeed(answer);
}

void keepPresence(Server& server)
{
    server.connections().signedIn.listen(server.lifetime(), [&server](const std::string& username) {
        server.state<Presence>().of[username].lastLoginAt = isoText(server.now());
    });
    server.received.listen(server.lifetime(), [&server](const Received& received) {
        // Only what a signed-in user sends over the socket counts; a plain request leaves the
        // device as it was.
        if (received.overSocket && !received.username.empty())
            server.state<Presence>().of[received.username].lastUsedDevice = received.envelope.deviceType.value_or(0);
    });
}

}  // namespace

void addFollows(Server& server)
{
    server.restore<Presence>();
    keepPresence(server);
    server.handle(GROUP.FRIEND, {
                                    {TYPE.GET_ALL_FOLLOWS, listFollows},
                                    {TYPE.FIND_FRIEND, findFriend},
                                });
}

}  // namespace local_server
