/*
 * Answers the requests to list, open, join and leave Caro tables. Opening and joining first run
 * their checks, then take the user from his old Caro or chess table, and only then change the new
 * one, so a refusal leaves him where he was. Joining also decides between the guest's chair and a
 * viewer's place. Leaving, whether asked for or caused by an absence, ends in Matches::leave,
 * which settles a game in progress. addCaro registers these handlers together with those of the
 * play.
 */
#include "local_server/Absences.h"
#include "local_server/TableRows.h"
#include "local_server/Terms.h"
#include "local_server/caro/Caro.h"
#include "local_server/caro/Matches.h"
#include "local_server/chess/Seating.h"

#include <algorithm>

namespace local_server::caro {

using namespace protocol;
using namespace protocol::caro;
using namespace std::chrono_literals;

namespace {

void listMatches(const Request& request)
{
    // The filter splits the tables in two: those with status NEW, or those with any other status.
    // One answer does not mix them.
    const bool wantsNew = request.dataAs<MatchListRequest>().filtered == GAME_DATA.NEW_TABLES_ONLY;
    std::vector<MatchSummary> rows;
    for (const auto& match : matches(request.server).all())
        if ((match.status == GAME_STATUS.NEW) == wantsNew)
            rows.push_back(match.summary());
    request.succeed(MatchList{std::move(rows)});
}

/// Whether the user already has a game under way, of either kind.
bool isPlaying(Server& server, const Account& user)
{
    // In Caro, neither a viewer nor a player whose game has not started counts as playing. Such a
    // user may open a table, and createMatch then takes him from the old one.
    const auto* match = matches(server).matchOf(user);
    const bool playsCaro = match && match->status == GAME_STATUS.PLAYING && match->roleOf(user) != Role::Viewer;
    return playsCaro || chess::isPlaying(server, user);
}

void createMatch(const Request& request)
{
    auto& user = request.user();
    const auto terms = request.dataAs<CreateMatch>();
    if (!isSensibleGame(terms.time, terms.bet))
        return request.fail(ERROR.VALIDATION_FAILED);
    if (const auto objection = terms::objectionToStake(terms.bet, user.money))
        return request.fail(*objection);
    if (isPlaying(request.server, user))
        return request.fail(ERROR.CANT_HOST_ONE_MORE_GAME_IN_SAME_TIME);
    // The old table is left before the new one is opened. Otherwise the user would have a role at
    // two tables, and matchOf, which returns the first it finds, would give the older.
    leaveMatch(request.server, user);
    chess::leaveTable(request.server, user);
    request.succeed(MatchRequest{matches(request.server).open(user, terms).id});
}

void joinMatch(const Request& request)
{
    auto& user = request.user();
    const auto wish = request.dataAs<JoinMatch>();
    auto* match = matches(request.server).find(wish.matchId);
    if (!match)
        return request.fail(ERROR.MATCH_UNAVAILABLE);
    // A viewer may leave the table he watches for a seat, there or at another; nobody is at two tables.
    if (const Role role = match->roleOf(user); role != Role::None && !(role == Role::Viewer && wish.forceGuest))
        return request.succeed(JoinAnswer{role});
    // This may be the very table he wants to join, when a viewer asks for its free chair. Holding
    // a seat at a table, even before the game starts, is enough for the refusal.
    auto* watched = matches(request.server).matchOf(user);
    if ((watched && watched->roleOf(user) != Role::Viewer) || chess::isPlaying(request.server, user))
        return request.fail(ERROR.JOIN_ONE_MATCH_AT_ONE);
    if (match->terms.password && wish.password != match->terms.password)
        return request.fail(ERROR.UNAUTHORIZED_ACCESS_TO_PRIVATE_TABLE);

    // A free chair is given when it is asked for or when the table is NEW; otherwise the user
    // comes as a viewer. The stake is checked for a guest only, so a user with too little money
    // may still watch.
    const bool seatsGuest = !match->guest && (wish.forceGuest || match->status == GAME_STATUS.NEW);
    if (const auto objection = terms::objectionToStake(match->terms.bet, user.money); seatsGuest && objection)
        return request.fail(*objection);
    // A user who asked for the chair is refused when it is taken, and is not made a viewer
    // instead.
    if (wish.forceGuest && !seatsGuest)
        return request.fail(ERROR.INVALID_ACTION);
    if (watched && !seatsGuest)
        return request.fail(ERROR.JOIN_ONE_MATCH_AT_ONE);
    // Only a viewer gets this far, and his leaving closes no table, so match stays valid even if
    // it is the table he leaves.
    if (watched)
        leaveMatch(request.server, user);

    chess::leaveTable(request.server, user);
    request.succeed(JoinAnswer{seatsGuest ? Role::Guest : Role::Viewer});
    if (seatsGuest) {
        match->guest = &user;
        match->status = GAME_STATUS.WAITING;
        // Both clocks are filled before details is called, because the guest's row sent to the
        // others carries his remaining time.
        match->guestClock = match->hostClock = match->terms.time;
        // The broadcast carries the raised version: at a table with version 4 the others receive
        // 5. The new guest is left out, as he has had his answer.
        auto guest = match->details(request.server.now(), false).guest;
        matches(request.server)
            .push(*match, TYPE.GUEST_JOIN, base::toJson(*guest).set("version", ++match->version), &user);
    } else {
        match->viewers.push_back(&user);
        matches(request.server)
            .push(*match, TYPE.VIEWER_JOIN,
                  Player{.username = user.username, .money = user.money, .level = user.caro.level}, &user);
    }
}

/// A leave that names a table other than the user's comes late, after he has taken a seat elsewhere.
void leave(const Request& request)
{
    const auto named = request.dataAs<MatchRequest>().matchId;
    const auto* match = matches(request.server).matchOf(request.user());
    // A request without an id applies to whichever table the user is at.
    if (match && !named.empty() && named != match->id)
        return;
    leaveMatch(request.server, request.user());
}

}  // namespace

void leaveMatch(Server& server, Account& user, int reason)
{
    // This does nothing for a user without a table, so callers need not check first.
    matches(server).leave(user, reason);
}

void addCaro(Server& server)
{
    addPlay(server);
    // A player who stays away loses a running game with DISCONNECTED as the reason, in place of
    // the default QUIT.
    leaveAfterAbsence(server, [&server](Account& user) { leaveMatch(server, user, GAME_DATA.DISCONNECTED); });
    server.handle(GROUP.GOMOKU, {
                                    {TYPE.GET_LIST_OF_MATCHES, listMatches},
                                    {TYPE.CREATE_NEW_MATCH, createMatch},
                                    {TYPE.JOIN_MATCH, joinMatch},
                                    {TYPE.LEAVE_MATCH, leave},
                                });
}

}  // namespace local_server::caro
