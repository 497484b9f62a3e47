/*
 * Handles what people at a table do besides playing: chat, invitations and a change of the stake.
 * The routes have already found the table and checked the sender's role, so the handlers only look
 * at the rest of the request. One filter decides who can be invited, both for the list shown to
 * the host and for inviting everybody.
 */
#include "local_server/chess/Chess.h"
#include "local_server/chess/Tables.h"
#include "protocol/chess/Invitations.h"
#include "protocol/chess/Room.h"

namespace local_server::chess {

using namespace protocol;
using namespace protocol::chess;

namespace {

void chat(const Request& request, Table& table)
{
    // The name comes from the sender's account and not from his message, so nobody can speak under
    // another name.
    table.announce(request, ChatLine{request.user().username, request.dataAs<ChatRequest>().message});
}

/// Those who are online, have no chair anywhere and can pay the stake.
std::vector<Player> availableFor(const Table& table)
{
    std::vector<Player> available;
    for (const auto& username : table.server.connections().onlineUsers()) {
        // Dereferenced without a test, so every user who is online must have an account.
        const auto& user = *table.server.accounts().find(username);
        const auto* elsewhere = tables(table.server).tableOf(user);
        // Someone who only watches, at this table or another, can still be invited. With a stake
        // of 500, a user who has exactly 500 qualifies.
        if (!(elsewhere && elsewhere->seatOf(user)) && user.money >= table.stake())
            available.push_back(playerOf(user));
    }
    return available;
}

void listAvailable(const Request& request, Table& table)
{
    table.answer(request, AvailablePlayers{availableFor(table)});
}

void invite(const Table& table, const std::string& username)
{
    const auto& terms = table.terms;
    table.server.push(username, GROUP.CHINESE_CHESS, TYPE.INVITE_PLAYER_TO_CHINESE_CHESS_TABLE,
                      Invitation{table.id, terms.password, playerOf(*table.host.user), terms.setNumber, table.stake(),
                                 terms.isMystery, terms.time});
}

void inviteOne(const Request& request, Table& table)
{
    invite(table, request.dataAs<TableUserRequest>().username);
    table.answer(request);
}

void inviteAll(const Request& request, Table& table)
{
    // The list is worked out anew, as people may have left, sat down or spent their Ruby since the
    // host last saw it.
    for (const auto& player : availableFor(table))
        invite(table, player.username);
    table.answer(request);
}

void changeStake(const Request& request, Table& table)
{
    const auto change = request.dataAs<StakeChange>();
    // The stake is fixed from the start of a match to its end, and for a tournament always. Zero
    // is allowed and makes the game free.
    if (table.isPlaying() || table.currentSet > 1 || table.fixture || change.bet < 0)
        return request.fail(ERROR.INVALID_ACTION_ON_CHINESE_CHESS_TABLE);
    // The host is checked first, so if neither can pay, the error names him. For a new stake of
    // 500, a host with 600 and a guest with 400 get the guest's error.
    if (table.host.user->money < change.bet)
        return request.fail({.type = ERROR.HOST_DOESNT_HAVE_ENOUGH_RUBY_FOR_NEW_BET, .bet = change.bet});
    if (table.guest.user && table.guest.user->money < change.bet)
        return request.fail({.type = ERROR.GUEST_DOESNT_HAVE_ENOUGH_RUBY_FOR_NEW_BET, .bet = change.bet});
    // From here on stake() gives the new amount, also to later invitations and to the filter
    // above.
    table.terms.bet = change.bet;
    table.announce(request, change);
}

}  // namespace

void addTableTalk(Server& server)
{
    server.handle(GROUP.CHINESE_CHESS,
                  {
                      tableRoute(TYPE.CHAT_IN_CHINESE_CHESS_TABLE, everyone, chat),
                      tableRoute(TYPE.GET_AVAILABLE_PLAYERS_IN_CHINESE_CHESS_TABLE, {Role::Host}, listAvailable),
                      tableRoute(TYPE.INVITE_PLAYER_TO_CHINESE_CHESS_TABLE, {Role::Host}, inviteOne),
                      tableRoute(TYPE.INVITE_ALL_PLAYERS_TO_CHINESE_CHESS_TABLE, {Role::Host}, inviteAll),
                      tableRoute(TYPE.CHANGE_BETTING_AMOUNT, {Role::Host}, changeStake),
                  });
}

}  // namespace local_server::chess
