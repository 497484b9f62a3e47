/*
 * Plays Caro as the server's own users by sending encoded requests through a connection, as a
 * client would. Each request goes out through ask, and the server's text comes back through hear,
 * which keeps either the answer or an invitation. A repeating timer runs followHabits, which acts
 * on the kept invitation, then on the table's status, and hands a running turn to takeTurn.
 * populateLobby opens the house tables and starts a second timer that sends a house guest to a
 * user's open table once it has waited long enough.
 */
#include "local_server/caro/House.h"

#include <algorithm>

namespace local_server::caro {

using namespace protocol;
using namespace protocol::caro;
using namespace std::chrono_literals;
using base::Json;
using rules::caro::Cell;

namespace {

constexpr auto glancePeriod = 500ms;
constexpr auto stewardPeriod = 5s;

/// How long a user's table waits before a house player comes to it.
constexpr auto houseGuestDelay = 20s;

struct HouseTable {
    const char* host;
    CreateMatch terms;
};

const HouseTable houseTables[] = {
    {"CaroMaster", {.bet = 500, .time = 10min}},
    {"NamNgu", {.bet = 1'000, .time = 5min}},
};

}  // namespace

HousePlayer::HousePlayer(Server& server, Account& account, unsigned seed)
    : server_(server), account_(account), random_(seed), token_(account.issueToken())
{
    // The connection has to exist before the token request, since ask sends through connection_
    // and the reply arrives by way of hear.
    connection_ =
        server_.connect({.write = [this](std::string_view text) { hear(text); }, .close = [] {}, .isHouse = true});
    ask(TYPE.REQUEST_TOKEN, {});
    // The timer captures this and is bound to lifetime_, so it is meant to stop with the player.
    server.schedule().every(lifetime_, glancePeriod, [this] { followHabits(); });
}

ServerMessage HousePlayer::ask(Type type, const Json& data, std::optional<int> tag)
{
    // The old answer is cleared first, so a request that gets no reply returns an empty message
    // and not the previous result. The reply must reach hear before receive returns.
    answer_ = {};
    const Group group = type == TYPE.REQUEST_TOKEN ? GROUP.COMMON : GROUP.GOMOKU;
    const Envelope envelope{.group = group, .type = type, .tag = tag, .token = token_, .data = data};
    server_.receive(connection_, envelope.encode());
    return answer_;
}

ServerMessage HousePlayer::askAt(const Match& match, Type type, Json data)
{
    return ask(type, data.set("matchId", match.id.json()));
}

Match* HousePlayer::host(const CreateMatch& terms)
{
    return ask(TYPE.CREATE_NEW_MATCH, base::toJson(terms)).succeeded() ? match() : nullptr;
}

ServerMessage HousePlayer::sitAt(const Match& match)
{
    // The last field asks for the guest's chair, so a taken chair gives a refusal and not a
    // viewer's place.
    return ask(TYPE.JOIN_MATCH, base::toJson(JoinMatch{match.id, match.terms.password, true}), 1);
}

void HousePlayer::hear(std::string_view text)
{
    // An invitation is only stored here, because this runs while the server is still sending.
    // followHabits takes it up at its next pass, and a later invitation replaces one not yet taken
    // up.
    const auto message = ServerMessage::decode(text).value();
    if (message.succeeded() || message.failed())
        answer_ = message;
    else if (message.is(GROUP.GOMOKU, TYPE.INVITE_PLAYER) || message.is(GROUP.GOMOKU, TYPE.INVITE_ALL_PLAYERS))
        invitation_ = message.dataAs<Invitation>();
}

void HousePlayer::followHabits()
{
    // The exchange empties invitation_ even when it is not accepted, so one that comes while the
    // player sits at a table is dropped and not kept for later.
    if (auto invitation = std::exchange(invitation_, std::nullopt); invitation && acceptsInvitations && !match())
        ask(TYPE.JOIN_MATCH, base::toJson(JoinMatch{invitation->matchId, invitation->password, true}), 1);
    auto* at = match();
    if (!at || !plays)
        return;
    const Role role = at->roleOf(account_);
    if (role == Role::Guest && at->status == GAME_STATUS.WAITING)
        askAt(*at, TYPE.GUEST_READY);
    else if (role == Role::Host && at->status == GAME_STATUS.READY)
        askAt(*at, TYPE.HOST_START);
    else if (at->isPlaying() && (role == Role::Host) == at->isHostTurn)
        takeTurn(*at);
    else
        thinkingSince_.reset();
}

void HousePlayer::takeTurn(Match& match)
{
    // Once a five is made the turn has already passed to the other side, so the player on turn
    // here is the loser, whose report finishMatch accepts. This comes before the full board, as
    // the last stone may do both.
    if (match.hasFive) {
        askAt(match, TYPE.FINISH_MATCH, Json::object({{"version", match.version}, {"reason", GAME_DATA.NORMAL}}));
        return;
    }
    if (match.game.isFull()) {
        askAt(match, TYPE.VERIFY_DRAW_MATCH, Json::object({{"version", match.version}}));
        return;
    }
    const Time now = server_.now();
    if (!thinkingSince_)
        thinkingSince_ = now;
    // With one second to think and a glance every 500 ms, the first glance of a turn notes the
    // time, the next is too early, and the third places the stone.
    if (now - *thinkingSince_ < thinkingTime)
        return;
    thinkingSince_.reset();

    std::vector<Cell> free;
    for (int col = 1; col <= rules::caro::colCount; ++col)
        for (int row = 1; row <= rules::caro::rowCount; ++row)
            if (!match.game.refusalAt({col, row}))
                free.push_back({col, row});
    if (free.empty())
        return;
    const Cell cell = free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(random_)];
    const bool isHost = match.roleOf(account_) == Role::Host;
    // makeMove accepts only the table's version plus one. Coordinates on the wire count from zero
    // with x as the row: column 3, row 5 goes out as x 4, y 2.
    askAt(match, TYPE.MAKE_A_MOVE,
          base::toJson(MoveRecord{.player = static_cast<int>(isHost ? Role::Host : Role::Guest),
                                  .version = match.version + 1,
                                  .x = cell.row - 1,
                                  .y = cell.col - 1}));
}

void populateLobby(Server& server)
{
    for (const auto& [host, terms] : houseTables)
        house(server).player(host).host(terms);

    // A user's table that has waited long enough gets a house guest.
    auto waitingSince = std::make_shared<std::map<std::string, Time>>();
    server.schedule().every(server.lifetime(), stewardPeriod, [&server, waitingSince] {
        for (auto& match : matches(server).all()) {
            const std::string key = match.id.text();
            if (match.guest || match.terms.password || house(server).employs(*match.host)) {
                waitingSince->erase(key);
                continue;
            }
            // The wait counts from the first pass that sees the table, not from its opening. With
            // a pass every 5 s, a table first seen 3 s after opening gets its guest at about 23 s.
            const Time since = waitingSince->try_emplace(key, server.now()).first->second;
            if (server.now() - since >= houseGuestDelay) {
                // Dropping the entry before the join means that a refused guest is tried again
                // only after another full wait.
                waitingSince->erase(key);
                house(server).player("CaroGuest" + std::to_string(match.number)).sitAt(match);
            }
        }
    });
}

}  // namespace local_server::caro
