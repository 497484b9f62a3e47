/*
 * Runs the game at a table, from the guest's ready through the host's start and the moves to the
 * end. matchRoute finds the table and checks the sender's role before a handler runs; the handler
 * then checks the status and turn. A move is placed, the turn passes, and the result goes to the
 * sender as an answer and to the others as a push. Timers bound to the match's job end a game
 * whose clock has run out or whose end nobody reports. Console commands list the tables and ask
 * the players for a restart.
 */
#include "local_server/caro/Caro.h"
#include "local_server/caro/Matches.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace local_server::caro {

using namespace protocol;
using namespace protocol::caro;
using namespace std::chrono_literals;
using base::Json;
using rules::caro::Cell;
using rules::caro::Mark;

namespace {

constexpr auto syncPeriod = 5s;

/// Time that a report of the end is given to come before the server ends the game itself.
constexpr auto reportGrace = 3s;

using Handler = void (*)(const Request&, Match&);

/// The route of a request that names a table, at which its sender must have one of `roles`.
Route matchRoute(Type type, std::vector<Role> roles, Handler handler)
{
    // The table is looked up anew for each request, so one that has closed gives
    // MATCH_UNAVAILABLE. A handler can count on a real table and a sender with a listed role; a
    // stranger has Role::None, which no route lists.
    return {type, [roles = std::move(roles), handler](const Request& request) {
                auto* match = matches(request.server).find(request.dataAs<MatchRequest>().matchId);
                if (!match)
                    return request.fail(ERROR.MATCH_UNAVAILABLE);
                if (std::ranges::count(roles, match->roleOf(request.user())) == 0)
                    return request.fail(ERROR.WRONG_ROLE);
                handler(request, *match);
            }};
}

const std::vector players{Role::Host, Role::Guest};
const std::vector everyone{Role::Host, Role::Guest, Role::Viewer};

/// Answers the sender and tells the others the same.
template <class Data>
void announce(const Request& request, Match& match, Type type, const Data& data)
{
    // This is the sender's answer, so a handler that calls announce must not answer again. The
    // matchId is added here because push adds it only to its own messages.
    request.succeed(base::toJson(data).set("matchId", match.id.json()));
    matches(request.server).push(match, type, data, &request.user());
}

Versioned stamped(Match& match)
{
    // Each call raises the version, so it belongs once to each change: at version 7 it returns 8
    // and leaves the table at 8.
    return {match.id, ++match.version};
}

void details(const Request& request, Match& match)
{
    const auto details = match.details(request.server.now(), request.dataAs<DetailsRequest>().includeMoves);
    request.succeed(base::toJson(details).set("matchId", match.id.json()));
}

void guestReady(const Request& request, Match& match)
{
    // The route lets both players in, so the host is turned away here, as is a guest who is ready
    // already.
    if (match.status != GAME_STATUS.WAITING || match.roleOf(request.user()) != Role::Guest)
        return request.fail(ERROR.INVALID_ACTION);
    match.status = GAME_STATUS.READY;
    announce(request, match, TYPE.GUEST_READY, stamped(match));
}

/// Ends the turn that is running, at the server's time, and hands it over.
void passTurn(Match& match, Time now)
{
    (match.isHostTurn ? match.hostClock : match.guestClock) = match.clockOf(match.isHostTurn, now);
    // The clock is stored above before the turn and its start change, because clockOf reads both.
    // A host with 300 s who moves after 12 s keeps 288 s, and the guest's time runs from now.
    match.isHostTurn = !match.isHostTurn;
    match.turnStart = now;
}

/// A player whose time is gone loses, whether or not his screen says so.
void watchClocks(Server& server, Match& match)
{
    // The grace lets the player's own report come first. A move has 60 s, so the server steps in
    // only after more than 63 s, at the next check a second apart. The total clock gets the same 3
    // s. The player on turn is the loser.
    server.schedule().every(match.job, 1s, [&server, &match] {
        const Time now = server.now();
        if (match.timeLeftForMove(now) < -reportGrace || match.clockOf(match.isHostTurn, now) < -reportGrace)
            matches(server).endGame(match, match.isHostTurn, GAME_DATA.TIME_UP);
    });
    // The table's clocks go to everyone there, viewers included, so that their displays can follow
    // the server's time. This stops when endGame or restart renews the job.
    server.schedule().every(match.job, syncPeriod, [&server, &match] {
        matches(server).push(match, TYPE.SYNC_PLAYING_TIME, match.playingTime(server.now()));
    });
}

void hostStart(const Request& request, Match& match)
{
    if (match.status != GAME_STATUS.READY || match.roleOf(request.user()) != Role::Host)
        return request.fail(ERROR.INVALID_ACTION);
    match.status = GAME_STATUS.PLAYING;
    // Everything of the last game is cleared, and the clocks are filled again. The win counts
    // stay, as they belong to the table and not to one game.
    match.game = {};
    match.hostStones.clear();
    match.guestStones.clear();
    match.lastMove.reset();
    match.hasFive = false;
    match.isHostTurn = true;
    match.hostClock = match.guestClock = match.terms.time;
    // The host's time runs from here, before the others have heard of the start.
    match.turnStart = request.server.now();
    // Old timers are dropped before new ones are set; otherwise checks left from earlier would run
    // beside them.
    match.job.renew();
    watchClocks(request.server, match);
    announce(request, match, TYPE.HOST_START, stamped(match));
}

void kickGuest(const Request& request, Match& match)
{
    if (!match.guest || match.isPlaying() || match.roleOf(request.user()) != Role::Host)
        return request.fail(ERROR.INVALID_ACTION);
    const auto kicked = stamped(match);
    // The guest is told while he still sits in his chair, since push reaches only the people at
    // the table. Clearing the seat first would leave him unaware.
    announce(request, match, TYPE.KICK_GUEST, kicked);
    match.guest = nullptr;
    match.status = GAME_STATUS.NEW;
}

/// The report of a five by its loser, or of a full board by the player who filled it last, may never come: a board
/// rebuilt from the details finds neither. The wait belongs to the game's last stone, not to the table's version,
/// which a viewer coming or going raises.
void awaitReport(Server& server, Match& match)
{
    // The last move must be set by now; makeMove stores it before it calls this.
    const int lastStone = match.lastMove->version;
    server.schedule().after(match.job, reportGrace, [&server, &match, lastStone] {
        // The game may have ended or been started again in the meantime, so its state is checked
        // once more before anything is done.
        if (!match.isPlaying() || !match.lastMove || match.lastMove->version != lastStone)
            return;
        // The turn passed when the five was placed, so the side on turn is the one that lost.
        if (match.hasFive)
            matches(server).endGame(match, match.isHostTurn, GAME_DATA.NORMAL);
        else
            matches(server).restart(match, GAME_DATA.DRAW);
    });
}

void makeMove(const Request& request, Match& match)
{
    auto move = request.dataAs<MoveRecord>();
    const bool byHost = match.roleOf(request.user()) == Role::Host;
    // A move sent again after its confirmation was lost is confirmed again.
    if (match.lastMove && match.lastMove->version == move.version && match.lastMove->x == move.x &&
        match.lastMove->y == move.y && match.lastMove->player == move.player)
        return request.succeed(*match.lastMove);
    // After a five the status is still PLAYING until the end is reported, so hasFive has to stop
    // further stones by itself.
    if (!match.isPlaying() || match.hasFive || byHost != match.isHostTurn)
        return request.fail(ERROR.INVALID_ACTION);
    // The sender must know the latest state: at version 9 only a move with 10 is taken. A client
    // that missed a change is told so and can fetch the details.
    if (move.version != match.version + 1)
        return request.fail(ERROR.VERSION_OUT_OF_DATE);
    const Cell cell = rules::caro::cellOfWire(move.x, move.y);
    // The refusal comes before any change, so a bad cell leaves the board, clocks and version as
    // they were.
    if (match.game.refusalAt(cell))
        return request.fail(ERROR.INVALID_ACTION);

    const Mark mark = byHost ? Mark::X : Mark::O;
    // place returns a value when the stone makes five.
    match.hasFive = match.game.place(cell, mark).has_value();
    (byHost ? match.hostStones : match.guestStones).push_back(cell);
    match.version = move.version;
    // The turn passes even after a winning stone or on a full board. finishMatch and awaitReport
    // rely on this to tell the loser of a five.
    passTurn(match, request.server.now());
    // These fields are filled with the server's own values, so the others do not depend on what
    // the sender put there.
    move.player = static_cast<int>(byHost ? Role::Host : Role::Guest);
    move.matchId = match.id;
    move.isHostTurn = match.isHostTurn;
    // It is stored complete, so a repeated move gets the same confirmation as the first.
    match.lastMove = move;
    announce(request, match, TYPE.MAKE_A_MOVE, move);
    if (match.hasFive || match.game.isFull())
        awaitReport(request.server, match);
}

/// Only the loser reports: a five of the other, or his own time gone.
void finishMatch(const Request& request, Match& match)
{
    const auto report = request.dataAs<Finish>();
    const bool byHost = match.roleOf(request.user()) == Role::Host;
    const Time now = request.server.now();
    const bool lostByFive = match.hasFive && match.isHostTurn == byHost;
    // The last second is allowed for, as a player's clock may run slightly ahead of the server's:
    // a report with 0.8 s left is accepted, one with 2 s left is not.
    const bool lostByTime =
        match.isHostTurn == byHost && (match.timeLeftForMove(now) <= 1s || match.clockOf(byHost, now) <= 1s);
    // A TIME_UP report is checked against the clocks, any other against the five.
    if (!match.isPlaying() || !(report.reason == GAME_DATA.TIME_UP ? lostByTime : lostByFive))
        return request.fail(ERROR.INVALID_ACTION);
    // The sender is left out of the push and answered below. The answer comes after endGame so
    // that it carries the version raised there.
    matches(request.server).endGame(match, byHost, *report.reason, &request.user());
    request.succeed(Versioned{match.id, match.version});
}

/// A full board, or a stone that one board refused: the game starts again.
void verifyEnd(const Request& request, Match& match)
{
    if (!match.isPlaying())
        return request.fail(ERROR.INVALID_ACTION);
    // One handler serves both request types and tells them apart by the envelope. Only the draw
    // needs a full board.
    const bool isDraw = request.envelope.type == TYPE.VERIFY_DRAW_MATCH;
    if (isDraw && !match.game.isFull())
        return request.fail(ERROR.INVALID_ACTION);
    // The answer goes first, because restart pushes to everyone at the table, the sender included.
    request.succeed();
    matches(request.server).restart(match, isDraw ? std::optional(GAME_DATA.DRAW) : std::nullopt);
}

void chat(const Request& request, Match& match)
{
    const auto message = request.envelope.data["message"].asString();
    if (!message)
        return request.fail(ERROR.VALIDATION_FAILED);
    // A chat message leaves the version alone, so it cannot make a move out of date.
    matches(request.server)
        .push(match, TYPE.SEND_CHAT_MESSAGE,
              Json::object({{"username", request.user().username}, {"message", *message}}), &request.user());
}

std::vector<Account*> invitees(Server& server, const Match& match)
{
    // Those who can be invited are online, are at no Caro table and have at least the stake. The
    // list is worked out anew each time, so a user shown to the host may no longer be in it when
    // the invitation is sent.
    std::vector<Account*> found;
    for (const auto& name : server.connections().onlineUsers()) {
        auto* user = server.accounts().find(name);
        if (user && !matches(server).matchOf(*user) && user->money >= match.terms.bet)
            found.push_back(user);
    }
    return found;
}

Invitation invitationTo(const Match& match)
{
    // The password goes along, so that an invited user can join a private table; a house player
    // sends it back in its join request.
    return {.matchId = match.id,
            .password = match.terms.password,
            .host = {.username = match.host->username, .level = match.host->caro.level},
            .bet = match.terms.bet,
            .time = match.terms.time};
}

void invitationPlayers(const Request& request, Match& match)
{
    auto players = Json::Array();
    for (const auto* user : invitees(request.server, match))
        players.push_back(
            base::toJson(Player{.username = user->username, .money = user->money, .level = user->caro.level}));
    request.succeed(Json::object({{"players", Json::array(std::move(players))}}));
}

void invite(const Request& request, Match& match)
{
    const bool toAll = request.envelope.type == TYPE.INVITE_ALL_PLAYERS;
    const auto named = request.envelope.data["username"].asString();
    // A named user is held to the same conditions as the rest. If he has sat down elsewhere or
    // cannot pay the stake, nothing is sent, yet the host's request still succeeds. Without a name
    // in the request, no user matches.
    for (const auto* user : invitees(request.server, match))
        if (toAll || user->username == named)
            request.server.push(user->username, GROUP.GOMOKU, request.envelope.type, invitationTo(match));
    request.succeed();
}

/// The open restart questions, by key: who has yet to answer.
struct RestartQuestions {
    // Each key leads to the usernames that have not agreed yet. An entry goes when one player
    // refuses or the last one agrees.
    std::map<std::string, std::vector<std::string>> waiting;
    // The count goes into the key, so each question of this run has its own.
    int asked = 0;
};

void answerRestart(const Request& request, Match& match)
{
    auto& questions = request.server.state<RestartQuestions>().waiting;
    const auto key = request.envelope.data["key"].asString().value_or("");
    const auto found = questions.find(key);
    // A key that is unknown, or whose question is already settled, is ignored without an answer.
    if (found == questions.end())
        return;
    // One refusal settles the question for both. A missing allow counts as a refusal too.
    if (request.envelope.data["allow"].asBool() != true)
        return void(questions.erase(found));
    // After the host agrees, the guest's name remains and nothing happens; when the guest agrees
    // the list is empty and the game restarts.
    std::erase(found->second, request.user().username);
    if (found->second.empty()) {
        questions.erase(found);
        // The game may have ended while the question was open. The question is then closed without
        // a restart.
        if (match.isPlaying())
            matches(request.server).restart(match, std::nullopt);
    }
}

Match& playedMatch(CommandLine& line)
{
    auto& all = matches(line.server).all();
    const auto match = std::ranges::find(all, line.number(1, 1'000'000), &Match::number);
    // The return below counts on refuse not coming back, since match may be the end of the list
    // here.
    if (match == all.end() || !match->isPlaying())
        CommandLine::refuse("no Caro game is being played there; see caro-tables");
    return *match;
}

/// Asks both players whether the game may start again; it does when both agree.
void askRestart(CommandLine& line)
{
    auto& match = playedMatch(line);
    auto& questions = line.server.state<RestartQuestions>();
    const std::string key = fmt::format("restart-{}", ++questions.asked);
    // The question is stored before it is sent, so that an answer finds it. Both names can be read
    // because a game in progress has a guest.
    questions.waiting[key] = {match.host->username, match.guest->username};
    for (const auto* player : {match.host, match.guest}) {
        const auto data = Json::object({{"requester", "admin"}, {"key", key}, {"matchId", match.id.json()}});
        // This is sent with SERVER_REQUEST and not through push, since it asks the player for a
        // reply. The key must come back with it.
        line.server.connections().send(
            player->username, {GROUP.GOMOKU, TYPE.REQUEST_TO_RESTART_MATCH, CODE.SERVER_REQUEST, {}, {}, data});
    }
    line.output = "asked with key " + key;
}

void listMatches(CommandLine& line)
{
    line.output = "Caro tables:";
    for (const auto& match : matches(line.server).all())
        line.output += fmt::format("\n  {:<5}{} - {}, {} Ruby, status {}", match.number, match.host->username,
                                   match.guest ? match.guest->username : "(free)", match.terms.bet,
                                   static_cast<int>(match.status));
}

}  // namespace

void addPlay(Server& server)
{
    // The players' routes admit both seats even where only one may act, as for ready, start and
    // kick. The wrong player then gets INVALID_ACTION from the handler, while a viewer gets
    // WRONG_ROLE here. Details and chat are open to viewers, and invitations to the host alone.
    server.handle(GROUP.GOMOKU, {
                                    matchRoute(TYPE.GET_DETAIL_OF_MATCH, everyone, details),
                                    matchRoute(TYPE.GUEST_READY, players, guestReady),
                                    matchRoute(TYPE.HOST_START, players, hostStart),
                                    matchRoute(TYPE.KICK_GUEST, players, kickGuest),
                                    matchRoute(TYPE.MAKE_A_MOVE, players, makeMove),
                                    matchRoute(TYPE.FINISH_MATCH, players, finishMatch),
                                    matchRoute(TYPE.VERIFY_DRAW_MATCH, players, verifyEnd),
                                    matchRoute(TYPE.VERIFY_INVALID_MOVE, players, verifyEnd),
                                    matchRoute(TYPE.SEND_CHAT_MESSAGE, everyone, chat),
                                    matchRoute(TYPE.GET_INVITATION_PLAYERS, {Role::Host}, invitationPlayers),
                                    matchRoute(TYPE.INVITE_PLAYER, {Role::Host}, invite),
                                    matchRoute(TYPE.INVITE_ALL_PLAYERS, {Role::Host}, invite),
                                    matchRoute(TYPE.REQUEST_TO_RESTART_MATCH, players, answerRestart),
                                });
    server.console().add({
        {"caro-tables", "list the Caro tables", listMatches},
        {"caro-restart TABLE", "ask both players whether a Caro game may start again", askRestart},
    });
}

}  // namespace local_server::caro
