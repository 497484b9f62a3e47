#include "protocol/Tournaments.h"

#include "local_server/Features.h"
#include "local_server/Server.h"
#include "protocol/TournamentStates.h"

namespace local_server {

using namespace protocol;

namespace {

using namespace std::chrono_literals;

/// The tournaments of the service, which a new data folder starts with.
struct Tournaments {
    static constexpr std::string_view savedAs = "tournaments";

    std::vector<TournamentSummary> all;

    explicit Tournaments(Server& server)
    {
        const auto now = std::chrono::floor<std::chrono::minutes>(server.now());
        const std::vector<Award> podium{{1, 20'000}, {1, 10'000}, {1, 5'000}, {5, 1'000}};
        const auto seed = [&](std::string id, TournamentNames names, TournamentStatus status, Time beginning,
                              GameType type) {
            all.push_back({.id = Id(base::Json(std::move(id))),
                           .names = std::move(names),
                           .organizer = "Velmarind",
                           .status = static_cast<int>(status),
                           .beginningTime = isoText(beginning),
                           .gameType = static_cast<int>(type),
                           .awards = podium});
        };
        seed("spring-cup", {"Spring Cup", "Cúp Mùa Xuân", "Spring Cup", "春季杯"}, TournamentStatus::WAITING, now + 24h,
             GameType::NORMAL_CHESS);
        seed("river-open", {"River Open", "Giải Mở Rộng Sông Hồng", "River Open", "红河公开赛"},
             TournamentStatus::INPROGRESS, now - 1h, GameType::NORMAL_CHESS);
        seed("lantern-masters", {"Lantern Masters", "Đại Hội Đèn Lồng", "Lantern Masters", "灯笼大师赛"},
             TournamentStatus::FINISHED, now - 7 * 24h, GameType::MYSTERY_CHESS);
    }

    void fields(auto& field) { field("all", all); }
};

void listTournaments(const Request& request)
{
    TournamentList list{.waiting = std::vector<TournamentSummary>{},
                        .inProgress = std::vector<TournamentSummary>{},
                        .finished = std::vector<TournamentSummary>{}};
    for (const auto& tournament : request.server.state<Tournaments>().all) {
        switch (static_cast<TournamentStatus>(tournament.status)) {
        case TournamentStatus::WAITING: list.waiting->push_back(tournament); break;
        case TournamentStatus::INPROGRESS: list.inProgress->push_back(tournament); break;
        case TournamentStatus::FINISHED: list.finished->push_back(tournament); break;
        }
    }
    request.succeed(list);
}

}  // namespace

std::optional<TournamentRef> findTournament(Server& server, std::string_view name)
{
    for (const auto& tournament : server.state<Tournaments>().all) {
        if (tournament.names.name == name || tournament.id.text() == name)
            return base::fromJson<TournamentRef>(base::toJson(tournament));
    }
    return std::nullopt;
}

void addTournaments(Server& server)
{
    server.handle(GROUP.CHINESE_CHESS, {{TYPE.GET_TOURNAMENTS, listTournaments}});
}

}  // namespace local_server
