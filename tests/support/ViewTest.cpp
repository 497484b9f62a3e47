/*
 * Gives view tests their expectations, which wait for the screen to change, and turns the problems
 * the rig has gathered into test failures when the test ends.
 */
#include "support/ViewTest.h"

#include "core/Application.h"

#include <cstdio>

namespace {

constexpr std::size_t transcriptLength = 20;

}  // namespace

ViewTest::ViewTest(const Options& options) : ViewTest(rig::launch<core::Application>, options) {}

ViewTest::ViewTest(rig::Launcher launcher, const Options& options) : Rig(launcher, options) {}

ViewTest::~ViewTest()
{
    // The client is stopped before the problems are taken, so those that come up as it stops are
    // still reported.
    stop();
    for (const std::string& problem : takeProblems())
        ADD_FAILURE() << problem;
    if (HasFailure())
        std::printf("The last messages on the wire:\n%s", link().transcript(transcriptLength).c_str());
}

void ViewTest::expectText(std::string_view text, const char* file, int line)
{
    // The lambda copies only the view of the text, which is enough because `expect` has finished
    // with it before returning.
    expect([=] { return shows(text); }, '"' + std::string(text) + "\" did not appear", file, line);
}

void ViewTest::expectNoText(std::string_view text, const char* file, int line)
{
    expect([=] { return !shows(text); }, '"' + std::string(text) + "\" did not go", file, line);
}

void ViewTest::expectPicture(std::string_view name, const char* file, int line)
{
    expect([=] { return showsPicture(name); }, std::string(name) + " did not appear", file, line);
}

void ViewTest::expect(const std::function<bool()>& condition, const std::string& otherwise, const char* file, int line)
{
    // The failure is put at the caller's line and does not end the test.
    if (!eventually(condition, 3s))
        ADD_FAILURE_AT(file, line) << otherwise << "; " << describeScreen();
}
