/*
 * Staffs each room with house players and keeps tables open there. `populateLobby` makes one
 * `Steward` per room, which hires six players and then makes a round every second: it refills
 * purses, opens missing tables, seats the guest of the show game and sends a visitor to somebody
 * who waits. The rounds only bring players to tables; getting ready, starting and moving follow
 * from the habits given to the players when they are hired.
 */
#include "local_server/chess/House.h"

#include "local_server/Ledger.h"
#include "local_server/Terms.h"
#include "local_server/messages/Rooms.h"

#include <fmt/core.h>

#include <algorithm>

namespace local_server::chess {

using namespace protocol;
using protocol::chess::CreateTable;
using namespace std::chrono_literals;

namespace {

constexpr auto roundPeriod = 1s;
constexpr auto showThinkingTime = 3s;
constexpr int avatarCount = 26;

/// The next game takes the result off the viewers' screens, so they get this long to read it and to bet.
constexpr auto showInterval = 15s;

/// A house player that runs low is given this many of its room's highest stakes.
constexpr Money stakesInPurse = 20;

/// Three who wait for a guest, two who play each other, and one who visits.
using Staff = std::array<const char*, 6>;
// These are indexes into `Staff`. Posts 0 to `showHost` each open a table, so `termsOf` needs an
// entry for each of them.
constexpr std::size_t showHost = 3;
constexpr std::size_t showGuest = 4;
constexpr std::size_t roamingGuest = 5;

struct Room {
    int type = 0;
    int lowestLevel = 0;
    // Must not be empty, and the last is taken for the highest.
    std::vector<Money> stakes;
    Staff staff;
};

std::vector<Room> rooms()
{
    const auto options = terms::gameOptions().front();
    return {
        {GAME_DATA.ROOMFREE, 1, options.beginnerBet, {"BeNa", "TotDau", "Xiaoyu", "ChuTu", "Willow", "MinhAnh"}},
        {GAME_DATA.ROOMNORMAL, 2, options.amateurBet, {"MaQuy", "HaiYen", "Junjie", "BacBa", "Heron", "ThuTrang"}},
        {GAME_DATA.ROOMPROFESSIONAL,
         4,
         options.professtionalBet,
         {"XeLech", "QuangHuy", "Lanfen", "ThayDo", "Juniper", "KimNgan"}},
        {GAME_DATA.ROOMVIP, 6, options.masterBet, {"PhaoLong", "DaiSu", "Tianming", "CuRua", "Kestrel", "BachLien"}},
    };
}

/// Keeps the house players of one room at their posts.
class Steward {
public:
    Steward(Server& server, Room room);

    void makeRound();

private:
    HousePlayer& hire(const char* name, int rank);
    CreateTable termsOf(std::size_t post) const;
    void visitWaitingTable(HousePlayer& visitor) const;

    Server& server_;
    Room room_;
    // The house owns the players. A copied steward therefore directs the same ones.
    std::vector<HousePlayer*> staff_;
};

Steward::Steward(Server& server, Room room) : server_(server), room_(std::move(room))
{
    for (const char* name : room_.staff)
        staff_.push_back(&hire(name, static_cast<int>(staff_.size())));
    staff_[showHost]->habits.thinkingTime = staff_[showGuest]->habits.thinkingTime = showThinkingTime;
    staff_[showGuest]->habits.restingTime = showInterval;
    staff_[roamingGuest]->habits.acceptsInvitations = true;
}

HousePlayer& Steward::hire(const char* name, int rank)
{
    // Somebody may have registered the name in a run without house players.
    std::string freeName = name;
    // An account with a password belongs to somebody, so underscores are added until the name is
    // unused or its account has no password: a registered "BeNa" leads to "BeNa_". A house account
    // from an earlier run is thus used again.
    for (const Account* owner; (owner = server_.accounts().find(freeName)) && !owner->passwordDigest.empty();)
        freeName += '_';

    auto& player = house(server_).player(freeName);
    player.habits = Habits::lively();
    // Even ranks get the room's lowest level and odd ranks one more.
    player.account().chess.level = room_.lowestLevel + rank % 2;
    // The result stays between 1 and `avatarCount`. Type 2 and rank 3 give 1 + (2 * 6 + 3) % 26 =
    // 16, written "016".
    player.account().avatar = fmt::format("{:03}", 1 + (room_.type * std::ssize(room_.staff) + rank) % avatarCount);
    server_.state<RoomVisitors>().roomTypeOf[freeName] = room_.type;
    return player;
}

CreateTable Steward::termsOf(std::size_t post) const
{
    const CreateTable variety[showHost + 1]{
        {.time = 10min},
        {.time = 5min, .isMystery = true},
        {.time = 20min, .setNumber = 3},
        {.time = 10min, .isMystery = true},
    };
    auto terms = variety[post];
    // Neighbouring posts get different stakes if the room has several. With three stakes, posts 0
    // to 3 take the indexes 1, 2, 0 and 1.
    terms.bet = room_.stakes[(post + 1) % room_.stakes.size()];
    terms.roomType = room_.type;
    return terms;
}

void Steward::makeRound()
{
    const Money highestStake = room_.stakes.back();
    for (auto* player : staff_) {
        // The gift is added to what is left. With a highest stake of 500, a player below 1000
        // receives 10000.
        if (player->account().money < 2 * highestStake)
            adjustMoney(server_, player->account(), stakesInPurse * highestStake, GAME_DATA.BONUS);
    }
    for (std::size_t post = 0; post <= showHost; ++post) {
        if (!staff_[post]->table())
            staff_[post]->host(termsOf(post));
    }
    // The show guest sits down only while the chair is free, so whoever took it first keeps it.
    if (const auto* show = staff_[showHost]->table(); show && !show->guest.user)
        staff_[showGuest]->sitAt(*show);
    visitWaitingTable(*staff_[roamingGuest]);
}

// A visitor who is a guest stays put. In any other role it leaves and looks for a new table in a
// later round.
void Steward::visitWaitingTable(HousePlayer& visitor) const
{
    if (const auto* table = visitor.table()) {
        if (table->roleOf(visitor.account()) != Role::Guest)
            visitor.leave();
        return;
    }
    auto& all = tables(server_).all();
    const auto waiting = std::ranges::find_if(all, [this](const Table& table) {
        // Tables of house players are left out, so the visitor is kept for people, and a locked
        // table is not entered. `turnStart` tells how long a table has been waiting.
        return table.terms.roomType == room_.type && !table.guest.user && !table.terms.password &&
               !house(server_).employs(*table.host.user) && server_.now() - table.turnStart >= houseGuestDelay;
    });
    if (waiting != all.end())
        visitor.sitAt(*waiting);
}

}  // namespace

void populateLobby(Server& server)
{
    for (auto& room : rooms()) {
        Steward steward(server, std::move(room));
        steward.makeRound();
        // The steward is copied into the task because the local one ends with this loop pass. The
        // round above fills the room at once, without waiting for the first period.
        server.schedule().every(server.lifetime(), roundPeriod, [steward]() mutable { steward.makeRound(); });
    }
}

}  // namespace local_server::chess
