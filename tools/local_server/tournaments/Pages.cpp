/*
 * Answers requests about tournament lists, pages, registration and chat rooms, and sets up the
 * tournament feature when the server starts. Registering and cancelling move the money, change the
 * list of registrants, answer the user and then announce the new state to everyone who has the
 * page open. Who has a page or chat room open is kept in the server's Visitors state, which is
 * filled by the opening requests and emptied by leaving or going offline. At the start the stored
 * tournaments are replaced or moved in time before the handlers are registered.
 */
#include "local_server/Features.h"
#include "local_server/Ledger.h"
#include "local_server/tournaments/Tournament.h"
#include "protocol/Conversations.h"
#include "protocol/Rooms.h"

#include <algorithm>
#include <cmath>

namespace local_server {

using namespace protocol;
using namespace tournaments;

namespace {

/// The tournament that a request names, or a refusal.
Tournament* named(const Request& request)
{
    // A null return means that the refusal is already sent, so a caller must return without
    // answering again.
    auto* tournament = tournaments::tournaments(request.server).find(request.dataAs<TournamentRequest>().tournamentId);
    if (!tournament)
        request.fail(ERROR.REGISTER_TOURNAMENT_ERROR);
    return tournament;
}

bool isRegistered(const Tournament& tournament, std::string_view username)
{
    return std::ranges::find(tournament.registers, username, &Registrant::username) != tournament.registers.end();
}

/// Whoever asks for a tournament's detail has its page open until he leaves it or goes offline.
void describeTournament(const Request& request)
{
    if (auto* tournament = named(request)) {
        // This comes before detailOf, so whatever it changes in the tournament is in the answer.
        playSeededGames(request.server, *tournament);
        request.server.state<Visitors>().ofPage[tournament->id()].insert(request.user().username);
        request.succeed(detailOf(request.server, *tournament));
    }
}

void leavePage(const Request& request)
{
    // The request's own data is not read: the user is taken off the page of every tournament, and
    // the answer is success even if he had none open.
    for (auto& [id, visitors] : request.server.state<Visitors>().ofPage)
        visitors.erase(request.user().username);
    request.succeed();
}

void describeRound(const Request& request)
{
    const auto asked = request.dataAs<RoundRequest>();
    auto* tournament = tournaments::tournaments(request.server).find(asked.tournamentId);
    const auto* round = tournament ? tournament->round(asked.roundIndex) : nullptr;
    if (!round)
        return request.fail(ERROR.INVALID_ACTION);
    playSeededGames(request.server, *tournament);
    request.succeed(RoundDetail{asked.roundIndex, roundRecord(request.server, *round),
                                matchRecords(request.server, *tournament, asked.roundIndex)});
}

void rankRound(const Request& request)
{
    const auto asked = request.dataAs<RoundRequest>();
    const auto* tournament = tournaments::tournaments(request.server).find(asked.tournamentId);
    // Without the round check, standingsAfter would cut a high index down to the last round, and a
    // request for round 9 of 5 would get the ranking of round 5 under the number 9.
    if (!tournament || !tournament->round(asked.roundIndex))
        return request.fail(ERROR.INVALID_ACTION);
    request.succeed(RoundRanking{asked.roundIndex, standingsAfter(request.server, *tournament, asked.roundIndex)});
}

void registerUser(const Request& request)
{
    auto* tournament = named(request);
    if (!tournament)
        return;
    auto& account = request.user();
    if (tournament->status() != TournamentStatus::WAITING)
        return request.fail(ERROR.NOT_ACCEPT_REGISTERING_NOW);
    // Asking twice succeeds without a second charge. This stands before the checks for room and
    // money, so a registered user is not refused because the tournament has filled up or his money
    // has run out.
    if (isRegistered(*tournament, account.username))
        return request.succeed();
    if (std::ssize(tournament->registers) >= tournament->maxRegister)
        return request.fail(ERROR.FULL_REGISTER);
    if (account.money < tournament->registeringFee)
        return request.fail(ERROR.DONT_HAVE_ENOUGH_RUBY);
    adjustMoney(request.server, account, -tournament->registeringFee, GAME_DATA.TOURNAMENT_REGISTERING_FEE);
    // Avatar and level are copied as they are now; the records fall back on them when the account
    // is not found.
    tournament->registers.push_back({account.username, account.avatar, account.chess.level});
    request.succeed();
    announce(request.server, *tournament);
}

void cancelRegistration(const Request& request)
{
    auto* tournament = named(request);
    if (!tournament)
        return;
    auto& account = request.user();
    // The registration check keeps a user who paid no fee from getting a refund.
    if (tournament->status() != TournamentStatus::WAITING || !isRegistered(*tournament, account.username))
        return request.fail(ERROR.NOT_ACCEPT_REGISTERING_NOW);
    std::erase_if(tournament->registers, [&](const Registrant& each) { return each.username == account.username; });
    // The cancelRegisteringFee is a share of the fee, not an amount: with a fee of 200 and a share
    // of 0.25, 50 is kept and 150 goes back. Only the kept part is rounded, so the two parts add
    // up to the fee.
    const auto kept = std::llround(static_cast<double>(tournament->registeringFee) * tournament->cancelRegisteringFee);
    adjustMoney(request.server, account, tournament->registeringFee - kept, GAME_DATA.CANCEL_REGISTERING_TOURNAMENT);
    request.succeed();
    announce(request.server, *tournament);
}

/// This server draws no pictures, so the one that the answer names is not there.
void share(const Request& request)
{
    if (const auto* tournament = named(request))
        request.succeed(base::Json("sharing/tournament-" + tournament->id().text() + ".png"));
}

/// The chat room of a tournament that the request names, or a refusal.
const Tournament* chatRoomOf(const Request& request)
{
    const auto conversationId = request.dataAs<ConversationRequest>().conversationId.text();
    const auto& all = tournaments::tournaments(request.server).all;
    // A room is found by comparing the requested id with the conversationId of each tournament. On
    // null the refusal is already sent, as with named.
    const auto found = std::ranges::find(all, conversationId, &Tournament::conversationId);
    if (found == all.end()) {
        request.fail(ERROR.VALIDATION_FAILED);
        return nullptr;
    }
    return &*found;
}

void joinChatRoom(const Request& request)
{
    if (const auto* tournament = chatRoomOf(request)) {
        // Chat visitors are kept under the conversation id, apart from page visitors, so joining
        // only the chat brings no announcements.
        request.server.state<Visitors>().ofChat[tournament->conversationId()].insert(request.user().username);
        request.succeed();
    }
}

void leaveChatRoom(const Request& request)
{
    if (const auto* tournament = chatRoomOf(request)) {
        request.server.state<Visitors>().ofChat[tournament->conversationId()].erase(request.user().username);
        request.succeed();
    }
}

void listTournaments(const Request& request)
{
    // All three lists start present but empty, so the pushes below have a vector to go to, and a
    // status without tournaments yields an empty list.
    TournamentList list{.waiting = std::vector<TournamentSummary>{},
                        .inProgress = std::vector<TournamentSummary>{},
                        .finished = std::vector<TournamentSummary>{}};
    for (const auto& tournament : tournaments::tournaments(request.server).all) {
        const auto& summary = tournament.summary;
        switch (tournament.status()) {
        case TournamentStatus::WAITING: list.waiting->push_back(summary); break;
        case TournamentStatus::INPROGRESS: list.inProgress->push_back(summary); break;
        case TournamentStatus::FINISHED: list.finished->push_back(summary); break;
        }
    }
    request.succeed(list);
}

void countTournaments(const Request& request)
{
    TournamentCounts counts;
    for (const auto& tournament : tournaments::tournaments(request.server).all) {
        counts.waiting += tournament.status() == TournamentStatus::WAITING ? 1 : 0;
        counts.inProgress += tournament.status() == TournamentStatus::INPROGRESS ? 1 : 0;
    }
    request.succeed(counts);
}

}  // namespace

std::optional<TournamentRef> findTournament(Server& server, std::string_view name)
{
    for (const auto& tournament : tournaments::tournaments(server).all) {
        const auto& summary = tournament.summary;
        // Either the name or the text of the id will do, and the first match in stored order wins.
        // The way through JSON carries over the summary's fields that a TournamentRef has.
        if (summary.names.name == name || summary.id.text() == name)
            return base::fromJson<TournamentRef>(base::toJson(summary));
    }
    return std::nullopt;
}

void addTournaments(Server& server)
{
    // A data folder from before tournaments were played holds them without their rounds. Each start moves every
    // time by the time the server was away, so that what was near stays near.
    auto& kept = tournaments::tournaments(server);
    // A tournament in round 3 with no stored rounds gives 0 < 3, and one such case replaces the
    // whole set, not just that tournament. Without a current round the right side is 0, so this
    // cannot hold.
    if (std::ranges::any_of(kept.all, [](const Tournament& each) {
            return std::ssize(each.rounds) < each.currentRoundIndex.value_or(0);
        })) {
        kept.all = Tournaments(server).all;
    } else {
        for (auto& each : kept.all)
            each.moveBy(server.timeAway());
    }

    // The event gives only a username, so he is removed from every page and chat room, and
    // announce stops pushing to him.
    server.connections().wentOffline.listen(server.lifetime(), [&server](const std::string& username) {
        auto& visitors = server.state<Visitors>();
        for (auto& [id, each] : visitors.ofPage)
            each.erase(username);
        for (auto& [id, each] : visitors.ofChat)
            each.erase(username);
    });
    server.handle(GROUP.CHINESE_CHESS, {
                                           {TYPE.GET_TOURNAMENTS, listTournaments},
                                           {TYPE.GET_SUMMARY_TOURNAMENTS_LIST, countTournaments},
                                           {TYPE.GET_TOURNAMENT_DETAIL, describeTournament},
                                           {TYPE.GET_TOURNAMENT_ROUND_DETAIL, describeRound},
                                           {TYPE.GET_TOURNAMENT_ROUND_RANKING, rankRound},
                                           {TYPE.REGISTER_TOURNAMENT, registerUser},
                                           {TYPE.CANCEL_REGISTERING_TOURNAMENT, cancelRegistration},
                                           {TYPE.SHARE_TOURNAMENT_INFO, share},
                                           {TYPE.SHARE_TOURNAMENT_RESULT, share},
                                           {TYPE.LEAVE_TOURNAMENT_PAGE, leavePage},
                                       });
    server.handle(GROUP.CONVERSATION, {
                                          {TYPE.JOIN_CONVERSATION, joinChatRoom},
                                          {TYPE.LEAVE_CONVERSATION, leaveChatRoom},
                                      });
    // Both calls come after the stored tournaments were replaced or moved, so they start from the
    // final times.
    addTournamentGames(server);
    addTournamentCourse(server);
}

}  // namespace local_server
