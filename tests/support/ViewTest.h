#pragma once

#include "rig/Rig.h"

#include <gtest/gtest.h>

/// A started app with its services, its texts and a local server, but without screens: for services, and for controls
/// and views, which go into `view()`. An unhandled error or a missing picture or sound fails the test.
class ViewTest : public testing::Test, public rig::Rig {
protected:
    explicit ViewTest(const Options& options = {});
    ViewTest(rig::Launcher launcher, const Options& options);
    ~ViewTest() override;

    /// Each waits a while for its condition, and fails the test at the caller's line if it does not come about.
    void expectText(std::string_view text, const char* file = __builtin_FILE(), int line = __builtin_LINE());
    void expectNoText(std::string_view text, const char* file = __builtin_FILE(), int line = __builtin_LINE());
    void expectPicture(std::string_view name, const char* file = __builtin_FILE(), int line = __builtin_LINE());

private:
    void expect(const std::function<bool()>& condition, const std::string& otherwise, const char* file, int line);
};
