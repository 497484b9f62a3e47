#include "protocol/Tournaments.h"

#include "Client.h"
#include "local_server/Accounts.h"
#include "protocol/Rooms.h"

#include <gtest/gtest.h>

namespace local_server {
namespace {

using namespace protocol;
using namespace std::chrono_literals;

constexpr Time start = std::chrono::sys_days(std::chrono::year(2026) / 3 / 1) + 9h + 30min;

struct SeededTournaments : testing::Test {
    Server server{{.now = start}};
    Client lan{server, "lanh"};

    ServerMessage ask(Client& client, Type type, const char* tournament = "spring-cup")
    {
        return client.send({GROUP.CHINESE_CHESS, type, TournamentRequest{Id(base::Json(tournament))}});
    }

    int registrants(const char* tournament = "spring-cup")
    {
        return static_cast<int>(ask(lan, TYPE.GET_TOURNAMENT_DETAIL, tournament).data["registers"].items().size());
    }

    Money money() { return server.accounts().find("lanh")->money; }
};

TEST_F(SeededTournaments, RegistrationTakesTheFeeAndCancellationGivesBackAllButItsShare)
{
    const auto before = money();
    EXPECT_EQ(registrants(), 9);
    EXPECT_TRUE(ask(lan, TYPE.REGISTER_TOURNAMENT).succeeded());
    EXPECT_EQ(registrants(), 10);
    EXPECT_EQ(money(), before - 1'000);
    EXPECT_TRUE(ask(lan, TYPE.REGISTER_TOURNAMENT).succeeded());  // Once is enough.
    EXPECT_EQ(money(), before - 1'000);

    EXPECT_TRUE(ask(lan, TYPE.CANCEL_REGISTERING_TOURNAMENT).succeeded());
    EXPECT_EQ(registrants(), 9);
    EXPECT_EQ(money(), before - 100);
    EXPECT_EQ(ask(lan, TYPE.CANCEL_REGISTERING_TOURNAMENT).errorType(), ERROR.NOT_ACCEPT_REGISTERING_NOW);
    EXPECT_EQ(money(), before - 100);
}

TEST_F(SeededTournaments, RegistrationIsRefusedWhenFullStartedPoorOrUnknown)
{
    EXPECT_EQ(ask(lan, TYPE.REGISTER_TOURNAMENT, "river-open").errorType(), ERROR.NOT_ACCEPT_REGISTERING_NOW);
    EXPECT_EQ(ask(lan, TYPE.REGISTER_TOURNAMENT, "no-such-cup").errorType(), ERROR.REGISTER_TOURNAMENT_ERROR);

    server.accounts().find("lanh")->money = 999;
    EXPECT_EQ(ask(lan, TYPE.REGISTER_TOURNAMENT).errorType(), ERROR.DONT_HAVE_ENOUGH_RUBY);
    EXPECT_EQ(money(), 999);

    std::vector<std::unique_ptr<Client>> others;
    for (int number = 0; number < 7; ++number) {
        auto& other = *others.emplace_back(std::make_unique<Client>(server, "player" + std::to_string(number)));
        EXPECT_TRUE(ask(other, TYPE.REGISTER_TOURNAMENT).succeeded());
    }
    server.accounts().find("lanh")->money = 5'000;
    EXPECT_EQ(ask(lan, TYPE.REGISTER_TOURNAMENT).errorType(), ERROR.FULL_REGISTER);
    EXPECT_EQ(registrants(), 16);
}

TEST_F(SeededTournaments, TheHomeCountsTheOpenAndTheRunningOnes)
{
    const auto counts = lan.send({GROUP.CHINESE_CHESS, TYPE.GET_SUMMARY_TOURNAMENTS_LIST}).dataAs<TournamentCounts>();
    EXPECT_EQ(counts.waiting, 1);
    EXPECT_EQ(counts.inProgress, 1);
}

}  // namespace
}  // namespace local_server
