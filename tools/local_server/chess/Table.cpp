/*
 * Keeps the state of one table: who is there in which role, how much time each side has, and how
 * the table looks to clients. Clocks are not ticked down; they are worked out on demand from the
 * start of the turn, so a change of turn must store the time used and set a new start. Messages go
 * to the viewers and to those players who are present. Every new game passes through prepareGame,
 * which resets the position, the clocks and the table's job.
 */
#include "local_server/chess/Table.h"

#include "local_server/Terms.h"

#include <algorithm>

namespace local_server::chess {

using namespace protocol;
using namespace protocol::chess;
using namespace std::chrono_literals;

namespace {

/// The server watches as a viewer does. The mover says what a face-down piece is, so it has nothing to draw.
rules::chess::Game watch(const rules::chess::Setup& setup)
{
    return {rules::chess::Viewpoint::viewer(), setup, [](int low, int) { return low; }};
}

rules::chess::Setup openingOf(const CreateTable& terms)
{
    using enum rules::chess::Variant;
    return rules::chess::startingSetup(terms.isMystery ? Mystery : Normal);
}

void describeFixture(const Table& table, TableDetails& details)
{
    // Both countdowns use the same instant. A moment 30.2 seconds ahead gives 31, and one that has
    // come or gone gives -1, not 0.
    const auto countdownTo = [now = table.server.now()](Time time) {
        return time > now ? wholeSeconds(time - now) : -1s;
    };
    details.tournamentMatchId = table.fixture->matchId;
    details.waitingTimeForStartRound = countdownTo(table.fixture->roundStart);
    details.remainingTimeForKickOf = table.isPlaying() ? -1s : countdownTo(table.fixture->kickOff);
    details.isHostOnline = table.host.isPresent;
    details.isGuestOnline = table.guest.isPresent;
}

}  // namespace

Table::Table(Server& server, Id id, int number, CreateTable terms)
    : server(server), id(std::move(id)), number(number), terms(std::move(terms)), position(watch({}))
{
}

Id Table::gameId() const
{
    // After two finished games at table "a" this gives "a-3", so the name changes as soon as
    // gamesOver is raised.
    return Id(id.text() + "-" + std::to_string(gamesOver + 1));
}

std::optional<Seat> Table::seatOf(const Account& user) const
{
    for (const Seat seat : {Seat::Host, Seat::Guest}) {
        if (chair(seat).user == &user)
            return seat;
    }
    return std::nullopt;
}

Role Table::roleOf(const Account& user) const
{
    // A player whose chair is kept while he is away falls through to the viewers, and has no role
    // unless he is among them.
    if (const auto seat = seatOf(user); seat && chair(*seat).isPresent)
        return seat == Seat::Host ? Role::Host : Role::Guest;
    return std::ranges::count(viewers, &user) > 0 ? Role::Viewer : Role::None;
}

Duration Table::timeSpentOnMove() const
{
    // During a pause the time is measured up to pausedAt and so stands still. Whoever ends the
    // pause must move turnStart forward by its length, or the pause would count as thinking time.
    return isPlaying() ? pausedAt.value_or(server.now()) - turnStart : 0ms;
}

Duration Table::clockOf(Seat seat) const
{
    // Only the side to move loses time. With 300 seconds stored and 20 spent on the move it has
    // 280, while the other side keeps its stored value.
    return chair(seat).clock - (seat == turn ? timeSpentOnMove() : 0ms);
}

Duration Table::timeLeftForMove() const
{
    if (terms.noLimitTimeStep)
        return clockOf(turn);
    return std::min(clockOf(turn), defaultTimeForOneStep - timeSpentOnMove());
}

Player Table::player(Seat seat) const
{
    // The chair must have a user, which is why details() asks for the guest only when there is
    // one.
    auto player = playerOf(*chair(seat).user);
    player.remainingTime = wholeSeconds(clockOf(seat));
    return player;
}

TableDetails Table::details() const
{
    const auto setup = position.setup();
    TableDetails details{
        .id = id,
        .version = version,
        .number = number,
        .status = status,
        .bet = stake(),
        .winningMoney = terms::winningsOf(stake()),
        .time = terms.time,
        .password = terms.password,
        .isMystery = terms.isMystery,
        .host = player(Seat::Host),
        .guest = guest.user ? std::optional(player(Seat::Guest)) : std::nullopt,
        .viewers = std::vector<Player>(),
        .setNumber = terms.setNumber,
        .currentSet = currentSet,
        .hostWinCount = host.wins,
        .guestWinCount = guest.wins,
        .pawns = toWire(setup.pawns),
        .deletedPawns = toWire(setup.deletedPawns),
        .isHostTurn = turn == Seat::Host,
        .isPausing = pausedAt.has_value(),
        .remainingTimeForStep = wholeSeconds(timeLeftForMove()),
        .noLimitTimeStep = terms.noLimitTimeStep,
        .nextGameBetList = nextGameBets,
        .currentBetList = currentBets,
    };
    for (const auto* viewer : viewers)
        details.viewers->push_back(playerOf(*viewer));
    if (fixture)
        describeFixture(*this, details);
    return details;
}

ServerMessage Table::message(Type type, Code code, base::Json data) const
{
    return {.group = GROUP.CHINESE_CHESS, .type = type, .code = code, .data = data.set("tableId", id.json())};
}

void Table::send(const ServerMessage& message, const Account* except) const
{
    // A copy, so that the players added below do not become viewers of the table.
    auto listeners = viewers;
    for (const Chair* place : {&host, &guest}) {
        if (place->isPresent)
            listeners.push_back(place->user);
    }
    for (const auto* listener : listeners) {
        if (listener != except)
            server.connections().send(listener->username, message);
    }
}

void Table::prepareGame(GameStatus newStatus)
{
    // Renewed first, since the job belongs to the previous state of the table. A caller that wants
    // a job for the new game must schedule it after this call.
    job.renew();
    status = newStatus;
    arrange(openingOf(terms));
    turn = currentSet % 2 == 1 ? Seat::Host : Seat::Guest;
    turnStart = server.now();
    isOnBreak = false;
    pausedAt.reset();
    wantsRestart.reset();
    for (Chair* place : {&host, &guest}) {
        place->clock = terms.time;
        place->lastMove.reset();
    }
}

void Table::prepareMatch()
{
    // Set before prepareGame, which derives from it who moves first.
    currentSet = 1;
    prepareGame(guest.user ? GAME_STATUS.WAITING : GAME_STATUS.NEW);
}

void Table::arrange(const rules::chess::Setup& setup)
{
    position = watch(setup);
}

Player playerOf(const Account& user)
{
    return {.username = user.username,
            .avatar = user.avatar,
            .money = user.money,
            .level = user.chess.level,
            .type = user.type};
}

std::chrono::seconds wholeSeconds(Duration time)
{
    // 1.2 seconds become 2, so a client shows zero only when the time is really up; -3 seconds
    // become 0.
    return std::max(0s, std::chrono::ceil<std::chrono::seconds>(time));
}

}  // namespace local_server::chess
