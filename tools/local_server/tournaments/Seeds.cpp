/*
 * Fills a new data folder with three tournaments: one open for registration, one in its second
 * round and one finished. The constructor adds each through a local helper, enters house players
 * and, for the last two, pairs and settles rounds in order. Later pairings rest on the standings,
 * so a round must be settled before the next is paired. All times are reckoned from one reading of
 * the server's clock, cut to the minute.
 */
#include "local_server/tournaments/Tournament.h"

#include <fmt/core.h>

namespace local_server::tournaments {

using namespace protocol;
using namespace std::chrono_literals;

namespace {

constexpr Money seededFee = 1'000;
// As a share of the fee: a cancellation keeps 100 of the 1,000.
constexpr double seededCancellationFee = 0.1;
constexpr int seededRegistrants = 9;
constexpr int runningEntrants = 8;
constexpr int finishedEntrants = 6;

/// Plays a seeded round on paper: the house decides every pairing, and the games are played when the server runs.
Round& playOnPaper(Server& server, Tournament& tournament, Time beginning)
{
    auto& round = pairRound(server, tournament, beginning);
    for (auto& match : round.matches) {
        // pairRound has already decided the byes, so only the open pairings are settled here.
        if (!match.result)
            settle(match, TournamentMatchResult::WIN_LOSE, houseWinner(match), GAME_DATA.RESIGNED);
    }
    return round;
}

// Registers `count` house players under the stem and a number: "kythu" with 9 gives kythu1 to
// kythu9, with "001" to "009" beside them.
void enter(Tournament& tournament, const std::string& stem, int count)
{
    for (int number = 1; number <= count; ++number) {
        auto name = fmt::format("{}{}", stem, number);
        tournament.registers.push_back({name, fmt::format("{:03}", number), number});
        // The name is copied into the registration first, since it cannot be relied on after the
        // move.
        tournament.houseEntrants.push_back(std::move(name));
    }
}

}  // namespace

Tournaments::Tournaments(Server& server)
{
    const auto now = std::chrono::floor<std::chrono::minutes>(server.now());
    std::vector<Award> podium{{1, 20'000}, {1, 10'000}, {1, 5'000}, {5, 1'000}};
    for (std::size_t place = 0; place < podium.size(); ++place)
        podium[place].rank = static_cast<int>(place) + 1;
    // The reference returned points into `all`, and the next call may move the elements, so each
    // tournament is completed before another is seeded.
    const auto seed = [&](std::string id, TournamentNames names, TournamentStatus status, Time beginning,
                          GameType type) -> Tournament& {
        auto& tournament = all.emplace_back(Tournament{.summary = {.id = Id(base::Json(std::move(id))),
                                                                   .names = std::move(names),
                                                                   .organizer = "Velmarind",
                                                                   .status = static_cast<int>(status),
                                                                   .gameType = static_cast<int>(type),
                                                                   .awards = podium},
                                                       .registeringFee = seededFee,
                                                       .cancelRegisteringFee = seededCancellationFee});
        tournament.setBeginning(beginning);
        return tournament;
    };

    auto& waiting = seed("spring-cup", {"Spring Cup", "Cúp Mùa Xuân", "Spring Cup", "春季杯"},
                         TournamentStatus::WAITING, now + 24h, GameType::NORMAL_CHESS);
    enter(waiting, "kythu", seededRegistrants);

    // The second round began two minutes ago. Its players are all the house's, who have played, as they do when a
    // round opens; the third round is paired when the second ends.
    const Time secondRound = now - 2min;
    const Time firstRound = secondRound - 1h;
    auto& running = seed("river-open", {"River Open", "Giải Mở Rộng Sông Hồng", "River Open", "红河公开赛"},
                         TournamentStatus::INPROGRESS, firstRound, GameType::NORMAL_CHESS);
    enter(running, "bachma", runningEntrants);
    // The flag is set through the returned reference at once, because pairing another round may
    // move the elements of `rounds`.
    playOnPaper(server, running, firstRound).isClosed = true;
    playOnPaper(server, running, secondRound);
    running.currentRoundIndex = 2;

    auto& finished = seed("lantern-masters", {"Lantern Masters", "Đại Hội Đèn Lồng", "Lantern Masters", "灯笼大师赛"},
                          TournamentStatus::FINISHED, now - 7 * 24h, GameType::MYSTERY_CHESS);
    enter(finished, "denlong", finishedEntrants);
    // With the default of five rounds, they begin 0 to 4 hours after the tournament does, and each
    // is closed.
    for (int round = 0; round < finished.totalRound; ++round)
        playOnPaper(server, finished, Time(finished.beginning) + round * 1h).isClosed = true;
    finished.currentRoundIndex = finished.totalRound;
}

}  // namespace local_server::tournaments
