/*
 * Lists tournaments and takes registrations for them, moving the fee through adjustMoney. The
 * state is Tournaments, which seeds one tournament for each status and hands out pointers into its
 * vector. Handlers that concern one tournament go through named, which itself answers when the id
 * is unknown, so they must then return without answering again. findTournament looks one up by
 * name or id for callers outside the handlers.
 */
#include "protocol/Tournaments.h"

#include "local_server/Features.h"
#include "local_server/Ledger.h"
#include "local_server/Server.h"
#include "protocol/Rooms.h"
#include "protocol/TournamentStates.h"

#include <algorithm>
#include <cmath>

namespace local_server {

using namespace protocol;

namespace {

using namespace std::chrono_literals;

/// A tournament with its registration terms and who has registered.
struct Tournament {
    TournamentSummary summary;
    std::vector<Registrant> registers;
    int minRegister = 8;
    int maxRegister = 16;
    Money registeringFee = 0;
    double cancelRegisteringFee = 0;  ///< The share of the fee that a cancellation keeps.
    int totalRound = 5;
    std::optional<int> currentRoundIndex;
    int roundTime = 1800;  ///< Seconds.

    // detail() looks the values up by these names, so a name changed here has to change there too.
    void fields(auto& field)
    {
        field("summary", summary);
        field("registers", registers);
        field("minRegister", minRegister);
        field("maxRegister", maxRegister);
        field("registeringFee", registeringFee);
        field("cancelRegisteringFee", cancelRegisteringFee);
        field("totalRound", totalRound);
        field("currentRoundIndex", currentRoundIndex);
        field("roundTime", roundTime);
    }

    /// As GET_TOURNAMENT_DETAIL answers: the summary's keys beside the rest.
    [[nodiscard]] base::Json detail() const
    {
        auto json = base::toJson(summary);
        // This JSON also holds the summary as a nested object, so the wanted keys are copied one
        // by one. A field added to fields() reaches the client only when its name joins the list
        // below.
        auto rest = base::toJson(*this);
        for (const char* key : {"registers", "minRegister", "maxRegister", "registeringFee", "cancelRegisteringFee",
                                "totalRound", "currentRoundIndex", "roundTime"}) {
            // A waiting tournament has no currentRoundIndex, and the key is then left out instead
            // of being sent as null.
            if (!rest[key].isNull())
                json.set(key, rest[key]);
        }
        return json;
    }
};

constexpr Money seededFee = 1'000;
constexpr double seededCancellationFee = 0.1;
// More than the minRegister of 8 and fewer than the maxRegister of 16, so seven places remain
// open.
constexpr int seededRegistrants = 9;

/// The tournaments of the service, which a new data folder starts with.
struct Tournaments {
    static constexpr std::string_view savedAs = "tournaments";

    std::vector<Tournament> all;

    explicit Tournaments(Server& server)
    {
        // Cutting the seconds gives beginnings at whole minutes: seeding at 10:15:42 puts the
        // waiting tournament at 10:15 the next day.
        const auto now = std::chrono::floor<std::chrono::minutes>(server.now());
        std::vector<Award> podium{{1, 20'000}, {1, 10'000}, {1, 5'000}, {5, 1'000}};
        for (std::size_t place = 0; place < podium.size(); ++place)
            podium[place].rank = static_cast<int>(place) + 1;
        // The returned reference points into all, and the next call may move the vector's
        // elements, so it must be used up before seed runs again.
        const auto seed = [&](std::string id, TournamentNames names, TournamentStatus status, Time beginning,
                              GameType type) -> Tournament& {
            return all.emplace_back(Tournament{.summary = {.id = Id(base::Json(std::move(id))),
                                                           .names = std::move(names),
                                                           .organizer = "Velmarind",
                                                           .status = static_cast<int>(status),
                                                           .beginningTime = isoText(beginning),
                                                           .gameType = static_cast<int>(type),
                                                           .awards = podium},
                                               .registeringFee = seededFee,
                                               .cancelRegisteringFee = seededCancellationFee});
        };
        auto& waiting = seed("spring-cup", {"Spring Cup", "Cúp Mùa Xuân", "Spring Cup", "春季杯"},
                             TournamentStatus::WAITING, now + 24h, GameType::NORMAL_CHESS);
        // Username, avatar and level, as in registerUser: the third is "kythu3" with avatar "003"
        // and level 3. The "00" makes a three-digit avatar only up to 9; a tenth would get "0010",
        // which mayWear does not count as built in.
        for (int number = 1; number <= seededRegistrants; ++number)
            waiting.registers.push_back({"kythu" + std::to_string(number), "00" + std::to_string(number), number});
        seed("river-open", {"River Open", "Giải Mở Rộng Sông Hồng", "River Open", "红河公开赛"},
             TournamentStatus::INPROGRESS, now - 1h, GameType::NORMAL_CHESS)
            .currentRoundIndex = 2;
        seed("lantern-masters", {"Lantern Masters", "Đại Hội Đèn Lồng", "Lantern Masters", "灯笼大师赛"},
             TournamentStatus::FINISHED, now - 7 * 24h, GameType::MYSTERY_CHESS)
            .currentRoundIndex = 5;
    }

    void fields(auto& field) { field("all", all); }

    // The pointer leads into all, so changes made through it are changes to the stored tournament,
    // and it holds only until the vector grows.
    Tournament* find(const Id& id)
    {
        const auto found = std::ranges::find(all, id, [](const Tournament& each) { return each.summary.id; });
        return found == all.end() ? nullptr : &*found;
    }
};

/// The tournament that a request names, or a refusal.
Tournament* named(const Request& request)
{
    auto* tournament = request.server.state<Tournaments>().find(request.dataAs<TournamentRequest>().tournamentId);
    if (!tournament)
        request.fail(ERROR.REGISTER_TOURNAMENT_ERROR);
    return tournament;
}

bool isRegistered(const Tournament& tournament, std::string_view username)
{
    return std::ranges::find(tournament.registers, username, &Registrant::username) != tournament.registers.end();
}

void describeTournament(const Request& request)
{
    if (const auto* tournament = named(request))
        request.succeed(tournament->detail());
}

void registerUser(const Request& request)
{
    auto* tournament = named(request);
    if (!tournament)
        return;
    auto& account = request.user();
    if (tournament->summary.status != static_cast<int>(TournamentStatus::WAITING))
        return request.fail(ERROR.NOT_ACCEPT_REGISTERING_NOW);
    // Asked before the places and the balance, so repeating a registration succeeds without a
    // second fee, even when the tournament is full.
    if (isRegistered(*tournament, account.username))
        return request.succeed();
    if (std::ssize(tournament->registers) >= tournament->maxRegister)
        return request.fail(ERROR.FULL_REGISTER);
    if (account.money < tournament->registeringFee)
        return request.fail(ERROR.DONT_HAVE_ENOUGH_RUBY);
    adjustMoney(request.server, account, -tournament->registeringFee, GAME_DATA.TOURNAMENT_REGISTERING_FEE);
    // The avatar and level are copied as they are now; later changes to the account do not reach
    // the registration.
    tournament->registers.push_back({account.username, account.avatar, account.chess.level});
    request.succeed();
}

void cancelRegistration(const Request& request)
{
    auto* tournament = named(request);
    if (!tournament)
        return;
    auto& account = request.user();
    // A user who is not registered gets the same error as one who comes too late, and no refund.
    if (tournament->summary.status != static_cast<int>(TournamentStatus::WAITING) ||
        !isRegistered(*tournament, account.username))
        return request.fail(ERROR.NOT_ACCEPT_REGISTERING_NOW);
    std::erase_if(tournament->registers, [&](const Registrant& each) { return each.username == account.username; });
    // Rounded to whole Ruby, halves going up: the seeded terms keep 100 of 1000 and return 900,
    // while a fee of 15 at the same share comes to 1.5, keeps 2 and returns 13.
    const auto kept = std::llround(static_cast<double>(tournament->registeringFee) * tournament->cancelRegisteringFee);
    adjustMoney(request.server, account, tournament->registeringFee - kept, GAME_DATA.CANCEL_REGISTERING_TOURNAMENT);
    request.succeed();
}

void listTournaments(const Request& request)
{
    // The lists start out empty but present, so that push_back has a vector to work on and a
    // status without tournaments answers an empty list.
    TournamentList list{.waiting = std::vector<TournamentSummary>{},
                        .inProgress = std::vector<TournamentSummary>{},
                        .finished = std::vector<TournamentSummary>{}};
    for (const auto& tournament : request.server.state<Tournaments>().all) {
        const auto& summary = tournament.summary;
        switch (static_cast<TournamentStatus>(summary.status)) {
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
    for (const auto& tournament : request.server.state<Tournaments>().all) {
        const int status = tournament.summary.status;
        // Finished tournaments are left out of the counts; of the three seeded ones, one is
        // waiting and one is in progress.
        counts.waiting += status == static_cast<int>(TournamentStatus::WAITING) ? 1 : 0;
        counts.inProgress += status == static_cast<int>(TournamentStatus::INPROGRESS) ? 1 : 0;
    }
    request.succeed(counts);
}

}  // namespace

std::optional<TournamentRef> findTournament(Server& server, std::string_view name)
{
    for (const auto& tournament : server.state<Tournaments>().all) {
        const auto& summary = tournament.summary;
        // The match is exact, on names.name or the id, as in "spring-cup", and the first one wins.
        // Going through JSON gives TournamentRef the values whose keys it shares with the summary.
        if (summary.names.name == name || summary.id.text() == name)
            return base::fromJson<TournamentRef>(base::toJson(summary));
    }
    return std::nullopt;
}

void addTournaments(Server& server)
{
    server.handle(GROUP.CHINESE_CHESS, {
                                           {TYPE.GET_TOURNAMENTS, listTournaments},
                                           {TYPE.GET_SUMMARY_TOURNAMENTS_LIST, countTournaments},
                                           {TYPE.GET_TOURNAMENT_DETAIL, describeTournament},
                                           {TYPE.REGISTER_TOURNAMENT, registerUser},
                                           {TYPE.CANCEL_REGISTERING_TOURNAMENT, cancelRegistration},
                                       });
}

}  // namespace local_server
