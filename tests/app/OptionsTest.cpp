/*
 * Checks that `parseOptions` reads both ways of giving a value, and that `runProgram` answers bad
 * arguments with status 2 before it reaches the program's own function.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(Options, TakeTheirValuesAfterABlankOrAnEqualsSign)
{
    const Options options =
        parseOptions({"--server", "localhost:8443", "--web=127.0.0.1:80", "--screen", "375x667", "--sandbox"});

    // The outer parentheses keep the macro from splitting the braces at their comma.
    EXPECT_EQ(options.hosts.server, (Constants::ServerAddress{"localhost", 8443}));
    EXPECT_EQ(options.hosts.web, (Constants::ServerAddress{"127.0.0.1", 80}));
    EXPECT_EQ(options.screenSize, engine::Size(375, 667));
    EXPECT_TRUE(options.sandbox);
}

TEST(Options, ABadOneGetsOneLineAndStatusTwoAndNothingRuns)
{
    // Ports end at 65535, so 70000 is out of range. `/dev/null` exists, but is no folder and holds
    // no certificate.
    const Arguments cases[] = {
        {"--insecure"},
        {"stray"},
        {"--server"},
        {"--server", "localhost"},
        {"--web", "a:70000"},
        {"--screen", "320"},
        {"--screen", "0x0"},
        {"--screen", "320x480x2"},
        {"--ca", "/dev/null"},
        {"--data-dir="},
        {"--data-dir", "/dev/null"},
        {"--sandbox=false"},
    };
    for (const Arguments& arguments : cases) {
        SCOPED_TRACE(arguments.back());
        testing::internal::CaptureStderr();
        // The function given here fails the test if it is called at all.
        EXPECT_EQ(runProgram({"game", "", [](const Options&) { FAIL(); }}, arguments), 2);
        const auto complaint = testing::internal::GetCapturedStderr();
        EXPECT_EQ(complaint.find('\n'), complaint.size() - 1) << complaint;
    }
}

}  // namespace
}  // namespace app
