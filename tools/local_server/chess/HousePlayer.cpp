/*
 * Lets the server play chess through the same requests that a client sends. Actions become
 * envelopes that go to `Server::receive` over the player's own connection, and `hear` sorts what
 * comes back into the answer, a pending invitation and an inbox. Twice a second `followHabits`
 * looks at the table and takes at most one step there, such as getting ready, starting or moving.
 * The board is rebuilt from the table for each move, while the random sequence and the count of
 * checks live on in the player.
 */
#include "local_server/chess/HousePlayer.h"

#include "local_server/chess/MoveChoice.h"
#include "local_server/chess/Tables.h"
#include "local_server/chess/TournamentTables.h"
#include "protocol/chess/BoardReports.h"
#include "protocol/chess/Match.h"
#include "protocol/chess/Room.h"
#include "rules/chess/Moves.h"

#include <algorithm>
#include <random>

namespace local_server::chess {

using namespace protocol;
using namespace protocol::chess;
using namespace std::chrono_literals;
using rules::chess::Game;
using rules::chess::Move;
using rules::chess::Side;
using Answer = HousePlayer::Answer;

namespace {

constexpr auto glancePeriod = 500ms;
constexpr auto usualGameTime = 10min;
constexpr std::size_t messagesKept = 300;

/// Its board is made anew for each move and so cannot count checks. This many are always allowed.
constexpr int mostChecksInARow = 4;

/// Copies draw from one sequence, which is the same with every standard library.
rules::chess::Random seeded(unsigned seed)
{
    return [engine = std::make_shared<std::mt19937>(seed)](int low, int high) {
        // Both ends are included: for 1 and 6 the remainder is 0 to 5 and the result 1 to 6.
        // `high` must not be below `low`.
        return low + static_cast<int>((*engine)() % static_cast<unsigned>(high - low + 1));
    };
}

Side sideInTurn(const Table& table)
{
    return table.position.viewpoint().sideOf(table.turn);
}

/// The reason of GAME_DATA for which the player who is to move has lost, if he has.
std::optional<int> lossOfPlayerInTurn(const Table& table)
{
    const auto& grid = table.position.grid();
    // Time is looked at first, so a player whose clock has run out loses by time even if he is
    // also mated.
    if (table.timeLeftForMove() <= 0s)
        return GAME_DATA.TIME_UP;
    if (!playableMoves(grid, sideInTurn(table)).empty())
        return std::nullopt;
    // Having no move loses in either case; whether the side is attacked decides only the reason.
    return isAttacked(grid, sideInTurn(table)) ? GAME_DATA.CHECKMATED : GAME_DATA.STALEMATED;
}

}  // namespace

Habits Habits::lively()
{
    return {.getsReady = true, .starts = true, .plays = true, .allowsRestart = true};
}

// The token must exist before `connect`, which sends it. The timer captures `this`, so the player
// has to stay at its address until `lifetime_` ends.
HousePlayer::HousePlayer(Server& server, Account& account, unsigned seed)
    : server_(server), account_(account), random_(seeded(seed)), token_(account.issueToken())
{
    connect();
    server.schedule().every(lifetime_, glancePeriod, [this] { followHabits(); });
}

Table* HousePlayer::table() const
{
    return tables(server_).tableOf(account_);
}

// A time or room type of zero counts as not chosen and is replaced by a usual value. The result is
// null if the server turns the request down.
Table* HousePlayer::host(CreateTable terms)
{
    if (terms.time == 0s)
        terms.time = usualGameTime;
    if (terms.roomType == 0)
        terms.roomType = GAME_DATA.ROOMFREE;
    return ask(TYPE.CREATE_CHINESE_CHESS_TABLE, terms).succeeded() ? table() : nullptr;
}

// The table's own password is sent along, so a locked table can be entered too.
Answer HousePlayer::sitAt(const Table& table)
{
    return ask(TYPE.USER_JOINS_CHINESE_CHESS_TABLE_AS_GUEST, JoinTable{table.id, table.terms.password});
}

Answer HousePlayer::join(const Table& table)
{
    return ask(TYPE.USER_JOINS_CHINESE_CHESS_TABLE, JoinTable{table.id, table.terms.password});
}

Answer HousePlayer::leave()
{
    return ask(TYPE.EXITS_CHINESE_CHESS_TABLE, TableRequest{tableId()});
}

Answer HousePlayer::ready()
{
    return ask(TYPE.GUEST_READY_IN_CHINESE_CHESS_TABLE, TableRequest{tableId()});
}

Answer HousePlayer::start()
{
    return ask(TYPE.HOST_START_CHINESE_CHESS_TABLE, TableRequest{tableId()});
}

// The step is translated to this player's view of the board. One that may not be played is not
// sent, and the answer stays empty.
Answer HousePlayer::play(rules::chess::HostMove step)
{
    if (!table())
        return {};
    auto game = board(*table());
    const Move move{game.viewpoint().toBoard(step.from), game.viewpoint().toBoard(step.to)};
    return game.mayPlay(move) ? send(game, move) : Answer();
}

Answer HousePlayer::play()
{
    if (!table())
        return {};
    auto game = board(*table());
    // After four checks in a row the second argument turns false, which tells the choice that
    // another check is not allowed.
    const auto move = chooseMove(game, checksInARow_ < mostChecksInARow, random_);
    return move ? send(game, *move) : Answer();
}

Answer HousePlayer::resign()
{
    return concede(GAME_DATA.RESIGNED);
}

Answer HousePlayer::askForRestart()
{
    return ask(TYPE.REQUEST_TO_RESTART_CHINESE_CHESS_TABLE, TableRequest{tableId()});
}

Answer HousePlayer::replyToRestart(bool allow)
{
    return ask(TYPE.RESTARTING_CONFIRMATION_FOR_CHINESE_CHESS_TABLE, RestartReply{tableId(), allow});
}

Answer HousePlayer::chat(const std::string& message)
{
    return ask(TYPE.CHAT_IN_CHINESE_CHESS_TABLE, ChatRequest{tableId(), message});
}

Answer HousePlayer::invite(const std::string& username)
{
    return ask(TYPE.INVITE_PLAYER_TO_CHINESE_CHESS_TABLE, TableUserRequest{tableId(), username});
}

Answer HousePlayer::kickGuest()
{
    return ask(TYPE.KICKS_GUEST_OUT_OF_CHINESE_CHESS_TABLE, TableRequest{tableId()});
}

Answer HousePlayer::kickViewer(const std::string& username)
{
    return ask(TYPE.KICK_VIEWER, TableUserRequest{tableId(), username});
}

Answer HousePlayer::changeStake(Money stake)
{
    return ask(TYPE.CHANGE_BETTING_AMOUNT, StakeChange{tableId(), stake});
}

Answer HousePlayer::offerBet(Money amount, const std::string& onPlayer)
{
    return ask(TYPE.ADD_A_BET, BetOffer{tableId(), amount, onPlayer});
}

Answer HousePlayer::takeBet(const Id& betId)
{
    return ask(TYPE.CONFIRM_A_BET, BetRequest{tableId(), betId});
}

Answer HousePlayer::withdrawBet(const Id& betId)
{
    return ask(TYPE.REMOVE_A_BET, BetRequest{tableId(), betId});
}

// Searches the inbox, which holds the last 300 messages at most and no answers to the player's own
// requests.
std::vector<ServerMessage> HousePlayer::heard(Type type) const
{
    std::vector<ServerMessage> messages;
    std::ranges::copy_if(inbox_, std::back_inserter(messages),
                         [type](const ServerMessage& message) { return message.type == type; });
    return messages;
}

void HousePlayer::connect()
{
    connection_ =
        server_.connect({.write = [this](std::string_view text) { hear(text); }, .close = [] {}, .isHouse = true});
    // Sends a request at once, so that the server meets the token on the new connection.
    send({GROUP.COMMON, TYPE.REQUEST_TOKEN});
}

// Does nothing while the token still leads to this account and the connection is open. Otherwise
// it takes a new token first, because `connect` sends it.
void HousePlayer::reclaim()
{
    if (server_.accounts().findByToken(token_) == &account_ && server_.connections().isOpen(connection_))
        return;
    token_ = account_.issueToken();
    connect();
}

Answer HousePlayer::send(const OutgoingMessage& message)
{
    // `hear` fills this in while `receive` runs. Clearing it first keeps an earlier answer from
    // being returned when none comes.
    answer_ = {};
    const Envelope envelope{.group = message.group, .type = message.type, .token = token_, .data = message.data};
    server_.receive(connection_, envelope.encode());
    return answer_;
}

void HousePlayer::hear(std::string_view text)
{
    const auto message = ServerMessage::decode(text).value();
    // A message that reports success or failure is the answer to the current request; everything
    // else is news for the inbox.
    if (message.succeeded() || message.failed()) {
        answer_ = message;
        return;
    }
    // The invitation is only noted, because this runs while the server is delivering.
    // `followHabits` takes it up later, and a newer one replaces it.
    if (message.type == TYPE.INVITE_PLAYER_TO_CHINESE_CHESS_TABLE && habits.acceptsInvitations)
        invitation_ = message.dataAs<JoinTable>();
    inbox_.push_back(message);
    if (inbox_.size() > messagesKept)
        inbox_.pop_front();
}

Id HousePlayer::tableId() const
{
    return table() ? table()->id : Id();
}

// A player sees the board from his seat and anybody else as a viewer. The setup holds no earlier
// moves, which is why checks are counted outside the game.
Game HousePlayer::board(const Table& table) const
{
    using rules::chess::Viewpoint;
    const auto seat = table.seatOf(account_);
    return {seat ? Viewpoint::player(*seat) : Viewpoint::viewer(), table.position.setup(), random_};
}

// Playing the move on the local board yields the record to send. The player must be at a table, as
// its version is read here; both `play` functions make sure of that.
Answer HousePlayer::send(Game& game, Move move)
{
    auto record = toWire(game.play(move).record);
    record.tableId = tableId();
    record.version = table()->version + 1;
    // The opponent is at the top in the player's own view, so this counts checks given. A move
    // without check sets the count back to zero.
    checksInARow_ = isAttacked(game.grid(), Side::Top) ? checksInARow_ + 1 : 0;
    return ask(TYPE.PLAYER_MOVES_IN_CHINESE_CHESS_TABLE, record);
}

Answer HousePlayer::concede(int reason)
{
    return ask(TYPE.FINISHES_CHINESE_CHESS_TABLE, FinishRequest{tableId(), name(), GAME_STATUS.FINISHED, reason});
}

void HousePlayer::followHabits()
{
    // `std::exchange` clears the invitation, so it is tried once. The table is looked up
    // afterwards because joining may have changed it.
    if (const auto invitation = std::exchange(invitation_, {}))
        ask(TYPE.USER_JOINS_CHINESE_CHESS_TABLE_AS_GUEST, *invitation);

    const auto* at = table();
    const auto seat = at ? at->seatOf(account_) : std::nullopt;
    if (!seat || at->pausedAt || awaitsFixture(*at))
        return;
    // Before the first game there is nothing to rest from. Later the pause is measured from
    // `turnStart`.
    const bool isRested = at->gamesOver == 0 || server_.now() - at->turnStart >= habits.restingTime;
    // An unset `allowsRestart` leaves the opponent's request unanswered, while false refuses it.
    if (at->wantsRestart == opposite(*seat) && habits.allowsRestart)
        replyToRestart(*habits.allowsRestart);
    else if (at->isPlaying() && at->turn == seat)
        takeTurn(*at);
    else if (at->status == GAME_STATUS.WAITING && seat == Seat::Guest && habits.getsReady && isRested)
        ready();
    else if (at->status == GAME_STATUS.READY && seat == Seat::Host && habits.starts && !at->isOnBreak)
        start();
}

void HousePlayer::takeTurn(const Table& table)
{
    // A lost position is dealt with before any thinking time. If the habit of reporting is off,
    // the player neither concedes nor moves.
    if (const auto reason = lossOfPlayerInTurn(table)) {
        if (habits.reportsLoss)
            concede(*reason);
    } else if (habits.plays && table.timeSpentOnMove() >= habits.thinkingTime) {
        // With too little left on the board to win, it resigns instead of playing on.
        if (canStillWin(table.position.grid(), sideInTurn(table)))
            play();
        else
            resign();
    }
}

}  // namespace local_server::chess
