#include "Program.h"
#include "User.h"
#include "base/Json.h"
#include "protocol/Profile.h"
#include "protocol/Purchases.h"
#include "protocol/SignIn.h"
#include "protocol/Tournaments.h"
#include "rig/TemporaryFolder.h"

#include <QDateTime>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/resource.h>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace protocol;
using namespace std::chrono_literals;
using testing::EndsWith;
using testing::StartsWith;

std::string contentOf(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void writeFile(const fs::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

/// Each file under the folder, by its path, with its content.
std::map<fs::path, std::string> filesIn(const std::string& folder)
{
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[entry.path()] = contentOf(entry.path());
    }
    return files;
}

/// In the program's process: no file may grow past that many bytes.
ProgramSetup limitFilesTo(rlim_t bytes)
{
    return {.beforeStart = [bytes] {
        const rlimit limit{bytes, bytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }};
}

/// `local-server` started again and again on one data folder. What it writes to its standard error comes among its
/// lines.
class ServerDataFolder : public testing::Test {
protected:
    Program& start(ProgramSetup setup = {}, const QStringList& more = {})
    {
        setup.readsErrors = true;
        const QStringList arguments{"--data-dir", folder.path().c_str(), "--port", "0", "--web-port",
                                    "0",          "--no-house-players"};
        return server.emplace(SERVER_PROGRAM, arguments + more, std::move(setup));
    }

    /// Starts the server without TLS, for a `User`, and gives where it listens once it is ready.
    Ports startPlain()
    {
        // "Ready: --server 127.0.0.1:PORT --web 127.0.0.1:PORT --ca PATH"
        const auto ready = QString::fromStdString(start({}, {"--no-tls"}).readLine()).split(' ');
        EXPECT_EQ(ready.value(0), "Ready:");
        const auto portAfter = [&](const char* option) {
            return ready.value(ready.indexOf(option) + 1).section(':', 1).toUShort();
        };
        return {portAfter("--server"), portAfter("--web")};
    }

    /// Has the server run a command that answers "ok".
    void run(const std::string& command)
    {
        server->writeLine(command);
        ASSERT_EQ(server->readLine(), "ok") << command;
    }

    /// Starts the server and has it run the command; gives its answer.
    std::string startAndRun(const std::string& command)
    {
        auto& program = start();
        EXPECT_THAT(program.readLine(), StartsWith("Ready: "));
        program.writeLine(command);
        return program.readLine();
    }

    /// Has the server save and stop; gives its exit status.
    int quit()
    {
        server->writeLine("quit");
        return server->finish();
    }

    fs::path statePath() const { return fs::path(folder.path()) / "state.json"; }

    rig::TemporaryFolder folder;
    std::optional<Program> server;
};

TEST_F(ServerDataFolder, AChangeThatCannotBeKeptIsNotConfirmedAndTheStateStaysWhole)
{
    // Written through a buffer, and past it.
    for (const int accounts : {1, 16}) {
        fs::remove(statePath());
        ASSERT_EQ(startAndRun("register player0 lotus-2468"), "ok");
        for (int number = 1; number < accounts; ++number) {
            server->writeLine("register player" + std::to_string(number) + " lotus-2468");
            ASSERT_EQ(server->readLine(), "ok");
        }
        ASSERT_EQ(quit(), EXIT_SUCCESS);

        // Room for the state as it is, but not for another account.
        auto& full = start(limitFilesTo(fs::file_size(statePath()) + 64));
        ASSERT_THAT(full.readLine(), StartsWith("Ready: "));
        full.writeLine("register minh lotus-2468");
        EXPECT_THAT(full.readLine(), EndsWith("cannot write " + statePath().string())) << accounts;
        EXPECT_EQ(full.finish(), EXIT_FAILURE);

        EXPECT_EQ(startAndRun("register player0 lotus-2468"), "error: that name is taken or not allowed");
        server->writeLine("register minh lotus-2468");
        EXPECT_EQ(server->readLine(), "ok") << accounts;
    }
}

TEST_F(ServerDataFolder, AStateOfTheWrongShapeIsRefusedAndLeftAsItIs)
{
    ASSERT_EQ(startAndRun("register lanh lotus-2468"), "ok");
    ASSERT_EQ(quit(), EXIT_SUCCESS);
    const auto saved = base::Json::parse(contentOf(statePath())).value();
    const auto withAccounts = [&](const base::Json& byName) {
        auto accounts = saved["accounts"];
        auto state = saved;
        return state.set("accounts", accounts.set("byName", byName)).dump();
    };
    const auto withLanh = [&](const std::string& field, const base::Json& value) {
        auto byName = saved["accounts"]["byName"];
        auto lanh = byName["lanh"];
        return withAccounts(byName.set("lanh", field.empty() ? value : lanh.set(field, value)));
    };

    for (const auto& misshapen : {withLanh("money", "10000"), withLanh("money", 1.5), withLanh("", base::Json::array()),
                                  withAccounts(base::Json::array()), std::string("[1,2,3]"), std::string("42")}) {
        writeFile(statePath(), misshapen);
        auto& program = start();
        const auto said = program.readLine();
        EXPECT_EQ(said, "local-server: " + statePath().string() + " is damaged; mend or remove it")
            << misshapen.substr(0, 100);
        if (said.starts_with("Ready: "))
            continue;  // It would run on without its input; the next start stops it.
        EXPECT_EQ(program.finish(), EXIT_FAILURE);
        EXPECT_EQ(contentOf(statePath()), misshapen);
    }
}

/// Milliseconds since the epoch of each tournament's beginning, as the user's list gives them.
std::vector<qint64> beginningsSeenBy(User& user)
{
    const auto list = user.post({GROUP.CHINESE_CHESS, TYPE.GET_TOURNAMENTS}).dataAs<TournamentList>();
    std::vector<qint64> times;
    for (const auto& part : {list.waiting, list.inProgress, list.finished}) {
        for (const auto& summary : part.value_or(std::vector<TournamentSummary>())) {
            const auto text = QString::fromStdString(summary.beginningTime.value_or(""));
            times.push_back(QDateTime::fromString(text, Qt::ISODateWithMs).toMSecsSinceEpoch());
        }
    }
    return times;
}

/// Milliseconds since the epoch of each football match's kick-off, as the state keeps them.
std::vector<qint64> kickOffsKeptIn(const fs::path& state)
{
    const auto kept = base::Json::parse(contentOf(state)).value();
    std::vector<qint64> times;
    for (const auto& match : kept["football"]["matches"].items())
        times.push_back(match["kickOff"].asInteger().value());
    return times;
}

TEST_F(ServerDataFolder, ARestartMovesTheTournamentsAndKickOffsByTheTimeTheServerWasAwayNotByItsRun)
{
    using Clock = std::chrono::steady_clock;
    const auto inMs = [](Clock::duration duration) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
    };
    constexpr qint64 slackInMs = 50;
    // Stopped by "quit", or killed just after a change: either way its state was last kept as it stopped.
    for (const bool isKilled : {false, true}) {
        fs::remove(statePath());
        User lanh(startPlain());
        run("register lanh lotus-2468");
        ASSERT_TRUE(lanh.signIn("lanh", "lotus-2468").succeeded());
        const auto before = beginningsSeenBy(lanh);
        ASSERT_TRUE(lanh.post({GROUP.MINI_GAME, TYPE.GET_LIST_ACTIVE_FOOTBALL_GAMES}).succeeded());
        std::this_thread::sleep_for(4s);  // The run, which must not count.

        const auto stopping = Clock::now();
        if (isKilled) {
            run("register minh lotus-2468");
            server.reset();
        } else {
            ASSERT_EQ(quit(), EXIT_SUCCESS);
        }
        const auto stopped = Clock::now();
        const auto kickOffs = kickOffsKeptIn(statePath());
        std::this_thread::sleep_for(1s);
        const auto starting = Clock::now();
        lanh.ports = startPlain();
        const auto started = Clock::now();

        const auto expectMovedByTheTimeAway = [&](const std::vector<qint64>& earlier,
                                                  const std::vector<qint64>& later) {
            ASSERT_EQ(later.size(), earlier.size());
            ASSERT_FALSE(later.empty());
            for (std::size_t index = 0; index < later.size(); ++index) {
                const auto moved = later[index] - earlier[index];
                EXPECT_GE(moved, inMs(starting - stopped) - slackInMs) << "killed: " << isKilled;
                EXPECT_LE(moved, inMs(started - stopping) + slackInMs) << "killed: " << isKilled;
            }
        };
        ASSERT_TRUE(lanh.signIn("lanh", "lotus-2468").succeeded());
        expectMovedByTheTimeAway(before, beginningsSeenBy(lanh));
        ASSERT_EQ(quit(), EXIT_SUCCESS);
        expectMovedByTheTimeAway(kickOffs, kickOffsKeptIn(statePath()));
    }
}

/// Bought while the user is online, the cards are judged at the next start, when he is away, and he connects after
/// one more. What he is told then is what the client's own handling of it needs to show the server's balance.
TEST_F(ServerDataFolder, APhoneCardJudgedWhileItsBuyerIsAwayIsToldHimOnceWhenHeConnects)
{
    User lanh(startPlain());
    run("register lanh lotus-2468");
    const auto signedIn = lanh.signIn("lanh", "lotus-2468").dataAs<SignInAnswer>();
    ASSERT_TRUE(signedIn.profile);
    const auto buy = [&](const char* code) {
        return lanh.post(
            {GROUP.USER, TYPE.PURCHASE_RUBY_CARD, CardPurchase{.vendor = "viettel", .code = code, .serial = "58213"}});
    };
    ASSERT_TRUE(buy("111122224444").succeeded());
    buy("000000000002");              // A payment failure, answered when judged.
    server.reset();                   // Killed while the gateway judges.
    std::this_thread::sleep_for(3s);  // The verdicts fall due while it is away.
    lanh.ports = startPlain();
    ASSERT_EQ(quit(), EXIT_SUCCESS);
    lanh.ports = startPlain();

    const auto heard = lanh.connect();
    const auto balance = lanh.post({GROUP.USER, TYPE.GET_PROFILE}).dataAs<Profile>().money;
    ASSERT_TRUE(balance);
    EXPECT_GT(*balance, signedIn.profile->money.value());
    std::vector<ProfileUpdate> updates;
    std::vector<Error> refusals;
    for (const auto& message : heard) {
        if (message.is(GROUP.USER, TYPE.PROFILE_UPDATED))
            updates.push_back(message.dataAs<ProfileUpdate>());
        if (message.is(GROUP.USER, TYPE.PURCHASE_RUBY_CARD) && message.failed())
            refusals.push_back(message.errorType());
    }
    ASSERT_EQ(updates.size(), 1U);
    EXPECT_EQ(updates[0].money, balance);
    EXPECT_EQ(updates[0].moneyAdjustmentType, GAME_DATA.CARD) << "so that the client announces it";
    EXPECT_EQ(refusals, std::vector{ERROR.PAYMENT_FAILURE});

    for (const auto& message : lanh.connect())
        EXPECT_FALSE(message.isPush()) << "told again: " << message.encode();

    // Of the balances that wait, the latest alone, after every credit that the client announces.
    run("drop lanh");
    run("ruby lanh 50000");
    run("card lanh 5000");
    run("ruby lanh 42000");
    std::vector<std::pair<std::optional<Money>, std::optional<int>>> balances;
    for (const auto& message : lanh.connect()) {
        if (const auto update = message.dataAs<ProfileUpdate>(); message.is(GROUP.USER, TYPE.PROFILE_UPDATED))
            balances.emplace_back(update.money, update.moneyAdjustmentType);
    }
    const decltype(balances) expected{{55'000, GAME_DATA.CARD}, {42'000, std::nullopt}};
    EXPECT_EQ(balances, expected);
}

TEST(ClientDataFolder, TheClientOutlivesAFileThatCannotGrowAndKeepsItsFilesWhole)
{
    const rig::TemporaryFolder folder;
    const QStringList arguments{"--server", "127.0.0.1:1", "--data-dir", folder.path().c_str()};
    const auto runToSplash = [&](ProgramSetup setup) {
        Program client(DRIVE_PROGRAM, arguments, std::move(setup));
        client.writeLine("wait-scene scenes.SplashScene");
        EXPECT_EQ(client.readLine(), "ok");
        EXPECT_EQ(client.finish(), EXIT_SUCCESS);
    };
    runToSplash({});
    const auto files = filesIn(folder.path());
    ASSERT_FALSE(files.empty());

    runToSplash(limitFilesTo(0));
    EXPECT_EQ(filesIn(folder.path()), files);
}

}  // namespace
