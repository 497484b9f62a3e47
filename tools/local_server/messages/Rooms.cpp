/*
 * Lets users into the game rooms and counts who is there. joinRoom notes one room type per
 * username in RoomVisitors, and leaveRoom removes the note. countVisitors combines the notes with
 * the live connections.
 */
#include "local_server/messages/Rooms.h"

#include "local_server/Features.h"
#include "local_server/Server.h"
#include "local_server/Terms.h"
#include "protocol/Rooms.h"

namespace local_server {

using namespace protocol;

namespace {

/// Nothing when there is no such room.
std::optional<bool> suitsLevel(int roomType, int level)
{
    // Neighbouring ranges overlap: level 2 suits both the free and the normal room, level 3 only
    // the normal one.
    if (roomType == GAME_DATA.ROOMFREE)
        return level == 1 || level == 2;
    if (roomType == GAME_DATA.ROOMNORMAL)
        return level == 2 || level == 3;
    if (roomType == GAME_DATA.ROOMPROFESSIONAL || roomType == GAME_DATA.ROOMVIP)
        return level >= 4;
    return std::nullopt;
}

void joinRoom(const Request& request)
{
    auto& user = request.user();
    const auto room = request.dataAs<JoinRoom>();
    const auto suits = suitsLevel(room.roomType, user.chess.level);
    if (!suits)
        return request.fail(ERROR.VALIDATION_FAILED);
    // A key is spent only by a user whom neither level, premium status nor account type lets in:
    // at level 3 with 2 keys, entering the free room leaves 1. Each such entry costs another key,
    // rejoining included.
    if (!*suits && user.details.premiumUser != true && !terms::hasFeature(user.type, GAME_DATA.NO_REQUIRE_KEY)) {
        if (user.keys == 0)
            return request.fail(ERROR.NOT_SUITABLE_REQUIRED_LEVEL);
        --user.keys;
    }
    request.server.state<RoomVisitors>().roomTypeOf[user.username] = room.roomType;
    request.succeed(room);
}

void leaveRoom(const Request& request)
{
    // Erasing an absent name does nothing, so leaving without having joined succeeds too.
    request.server.state<RoomVisitors>().roomTypeOf.erase(request.user().username);
    request.succeed();
}

void countVisitors(const Request& request)
{
    std::map<int, int> online;
    // A note can outlast its user's connection, so users who are not connected are skipped.
    for (const auto& [username, roomType] : request.server.state<RoomVisitors>().roomTypeOf) {
        if (request.server.connections().of(username))
            ++online[roomType];
    }
    request.succeed(RoomCounts{online[GAME_DATA.ROOMFREE], online[GAME_DATA.ROOMNORMAL],
                               online[GAME_DATA.ROOMPROFESSIONAL], online[GAME_DATA.ROOMVIP]});
}

}  // namespace

void addRooms(Server& server)
{
    server.handle(GROUP.USER, {{TYPE.JOIN_ROOM, joinRoom}});
    server.handle(GROUP.COMMON, {
                                    {TYPE.JOIN_GAME_CATEGORY, [](const Request& request) { request.succeed(); }},
                                    {TYPE.LEAVE_GAME_CATEGORY, leaveRoom},
                                    {TYPE.GET_GAME_CATEGORY_STATS_ONLY, countVisitors},
                                });
}

}  // namespace local_server
