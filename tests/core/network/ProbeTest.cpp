#include "../ServiceTest.h"
#include "core/Application.h"

namespace core {
namespace {

using Weather = rig::Link::Weather;

/// Runs with the servers that the client was built with.
class Probe : public ServiceTest {
protected:
    Probe()
        : ServiceTest(
              [](const auto& platform) -> std::shared_ptr<void> { return std::make_shared<Application>(platform); }, {})
    {
        const auto& run = global().lifetime();
        global().network->pingTavoroServer({run, [this] { ++found; }}, {run, [this] { ++failed; }});
    }

    int found = 0;
    int failed = 0;
};

TEST_F(Probe, TakesTheServersInTurnAndKeepsTheFirstThatIsTrusted)
{
    link().weather = Weather::Refusing;
    wait(500ms);
    EXPECT_EQ(global().HOST, std::nullopt);
    wait(1s);
    EXPECT_EQ(global().HOST, SERVER_LIST.front().HOST);

    link().weather = Weather::Distrusted;
    wait(1s);
    EXPECT_EQ(global().HOST, SERVER_LIST.back().HOST);
    EXPECT_EQ(found, 0);

    link().weather = Weather::Clear;
    wait(5s);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(global().HOST, SERVER_LIST.front().HOST);
    EXPECT_EQ(link().openSockets(), 0);
}

TEST_F(Probe, WaitsForASlowServerAndGivesUpAfterThreeRounds)
{
    link().weather = Weather::Silent;
    wait(4500ms);
    EXPECT_EQ(global().HOST, SERVER_LIST.front().HOST);

    const auto attempts = 3 * SERVER_LIST.size();
    wait(attempts * 5s - 4500ms);
    EXPECT_EQ(failed, 0);
    wait(attempts * 1s + 1s);
    link().weather = Weather::Clear;
    wait(10s);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(found, 0);
}

}  // namespace
}  // namespace core
