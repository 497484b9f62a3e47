/*
 * Checks that saved records survive kills, a full disk and read-only folders. Each run forks a
 * child that starts the app, loads the records and does the work, while the test waits and then
 * reads the results from shared memory. `save` puts one edition number into every record, so what
 * a later run loads tells which save each comes from. Faults are set up in the child, so its
 * limits, signal handlers and given-up powers end with it; folder permissions outlast it and are
 * restored by the test.
 */
#include "app/App.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/records/Storage.h"
#include "engine/SceneManager.h"
#include "rig/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/wait.h>

namespace app {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::Each;

/// Which of a series of saves each record comes from, the stored token last. A record that was lost reads 0.
using Editions = std::array<int, 6>;

// The largest size a file may reach, in bytes, so the write of a longer record is cut off in the
// middle.
constexpr rlim_t partOfARecord = 8;

std::array<base::Json*, 5> spareKeysOfRecords()
{
    core::Global& all = global();
    return {&all.user.others, &all.cookies.others, &all.settings.others, &all.message.others, &all.bonusNewUser.others};
}

void save(int edition)
{
    for (base::Json* keys : spareKeysOfRecords())
        keys->set("edition", edition);
    global().cookies.token = std::to_string(edition);
    core::saveRecords();
    core::saveMessage();
    core::saveBonusNewUser();
}

Editions loadedEditions()
{
    Editions editions{};
    std::ranges::transform(spareKeysOfRecords(), editions.begin(),
                           [](const base::Json* keys) { return base::fromJson<int>((*keys)["edition"]); });
    editions.back() = std::stoi(global().cookies.token.value_or("0"));
    return editions;
}

void dieOn(int signal)
{
    // Dying by SIGKILL from the handler ends the process without any clean-up, and with the same
    // status whichever signal came.
    std::signal(signal, [](int) { std::raise(SIGKILL); });
}

void limitFiles(rlim_t bytes)
{
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

void fillDisk()
{
    // Once ignored, the signal no longer kills, and a write past the limit fails with an error
    // instead, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    limitFiles(partOfARecord);
}

/// Root writes whatever the permissions say, until it gives that power up.
void obeyPermissions()
{
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> powers{};
    ::syscall(SYS_capget, &header, powers.data());
    // The capability has number 1, so its bit is in the first of the two words. The effective set
    // is the one that the kernel checks.
    powers.front().effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    ::syscall(SYS_capset, &header, powers.data());
}

/// Runs the desktop's app again and again on one data folder, each time in a process that may be killed.
class DiskFaults : public testing::Test {
protected:
    /// What a run leaves for the test, in memory that both share.
    struct Log {
        bool started = false;
        Editions loaded{};
        int saved = 0;
    };

    ~DiskFaults() override
    {
        // Has to come before the folder is removed, which happens when the members are destroyed
        // after this body.
        setFoldersWritable(true);
        ::munmap(&log, sizeof(Log));
    }

    /// Expects the app to reach its splash screen and `work` to end in `signal`, if any. Gives what it loaded.
    Editions run(const std::function<void()>& beforeStart, const std::function<void()>& work, int signal = 0)
    {
        // The shared memory still holds the value of the run before, which would hide a failed
        // start.
        log.started = false;
        const pid_t child = ::fork();
        if (child == 0)
            runHere(beforeStart, work);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The raw status is 0 after an exit with 0, and the bare signal number after a kill
        // without a core dump, such as 9 for SIGKILL. An exit code of 1 would read 256.
        EXPECT_EQ(status, signal);
        EXPECT_TRUE(log.started);
        return log.loaded;
    }

    Editions restart()
    {
        return run([] {}, [] {});
    }

    void setFoldersWritable(bool writable) const
    {
        const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
        std::error_code absent;
        for (const auto& path : {folder.path(), folder.path() + "/documents"})
            fs::permissions(path, fs::perms::owner_write, change, absent);
    }

    rig::TemporaryFolder folder;
    // A shared mapping stays common to both processes after `fork`, so what the child wrote is
    // still there after it was killed.
    Log& log = *new (::mmap(nullptr, sizeof(Log), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Log;

private:
    [[noreturn]] void runHere(const std::function<void()>& beforeStart, const std::function<void()>& work) noexcept
    {
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        beforeStart();
        const App app(parseOptions({"--data-dir", folder.path(), "--server", "127.0.0.1:1"}),
                      engine::Toolkit::Mode::OffScreen);
        engine::runtime().notify(engine::SystemEvent::Start);
        log.started = engine::runtime().scenes().screenName() == Constants::SCR_SPLASH;
        log.loaded = loadedEditions();
        work();
        // Skips destructors and exit handlers, so the child does not remove the folder that the
        // test still needs.
        std::_Exit(EXIT_SUCCESS);
    }
};

TEST_F(DiskFaults, AKillInTheMiddleOfAWriteLeavesTheOldRecord)
{
    run([] {}, [] { save(1); });
    for (const auto saveOne : {core::saveUser, core::saveCookies, core::saveSettings, core::saveMessage}) {
        const auto dieWriting = [saveOne] {
            dieOn(SIGXFSZ);
            limitFiles(partOfARecord);
            saveOne();
        };
        // A run loads before it works, so this also checks what the kill before it left. That it
        // ends in SIGKILL shows that the write was reached.
        EXPECT_THAT(run([] {}, dieWriting, SIGKILL), Each(1));
    }
    EXPECT_THAT(restart(), Each(1));
}

TEST_F(DiskFaults, AKillAtAnyMomentLeavesEachRecordOldOrNew)
{
    for (const suseconds_t microseconds : {1, 300, 700, 1'500, 3'100, 6'300, 12'700, 25'500}) {
        const auto saveUntilKilled = [&] {
            // One whole save comes before the timer, so that even the shortest delay leaves an
            // edition to fall back on.
            save(++log.saved);
            dieOn(SIGALRM);
            const itimerval timer{.it_value = {.tv_usec = microseconds}};
            ::setitimer(ITIMER_REAL, &timer, nullptr);
            // The count goes up only after a whole save. Killed while writing edition 8, it stands
            // at 7, and each record may read 7 or 8.
            for (;; ++log.saved)
                save(log.saved + 1);
        };
        run([] {}, saveUntilKilled, SIGKILL);
        EXPECT_THAT(restart(), Each(AnyOf(log.saved, log.saved + 1))) << microseconds;
    }
}

TEST_F(DiskFaults, OnAFullOrReadOnlyDiskTheAppStartsAndItsRecordsStayAsTheyWere)
{
    const std::function<void()> protectDisk = [this] {
        setFoldersWritable(false);
        obeyPermissions();
    };
    for (const int stored : {0, 1}) {  // At the very first start, and at a later one.
        for (const auto& fault : {protectDisk, std::function(fillDisk)}) {
            // Edition 2 must fail to reach the disk; the values compared here were loaded before
            // that attempt, and the restart below looks for traces of it.
            EXPECT_THAT(run(fault, [] { save(2); }), Each(stored));
            setFoldersWritable(true);
            EXPECT_THAT(restart(), Each(stored));
        }
        run([] {}, [] { save(1); });
    }
}

}  // namespace
}  // namespace app
