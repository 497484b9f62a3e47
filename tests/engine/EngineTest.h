/*
 * Gives engine tests an off-screen runtime into which they feed touches and frames by hand.
 * Callbacks made by note() write to a log that the test compares, while unhandled errors gather
 * apart and fail the test at its end. A test that provokes an error must therefore empty that list
 * itself.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/Stage.h"
#include "engine/Window.h"

#include <gtest/gtest.h>

namespace engine {

/// A bare engine on a 320 x 480 screen, ticked by hand.
class EngineTest : public testing::Test {
protected:
    using Log = std::vector<std::string>;

    EngineTest()
    {
        runtime.unhandledError.listen(lifetime,
                                      [this](const UnhandledError& error) { errors.push_back(error.message); });
    }

    void TearDown() override { EXPECT_EQ(errors, Log()); }

    Group& root() const { return runtime.stage().sceneLayer(); }
    void finger(TouchPhase phase, Point at, int id = 0) const { runtime.input().feedTouch(phase, at, id); }

    void tap(Point at) const
    {
        finger(TouchPhase::Began, at);
        finger(TouchPhase::Ended, at);
    }

    /// Moves a finger over `frames` frames and lifts it.
    void swipe(Point from, Point to, int frames = 6)
    {
        finger(TouchPhase::Began, from);
        for (int frame = 1; frame <= frames; ++frame) {
            runtime.advanceFrame();
            // The factor 1.0 keeps the division out of whole numbers; with 6 frames the third move
            // is halfway.
            finger(TouchPhase::Moved, from + (to - from) * (1.0 * frame / frames));
        }
        finger(TouchPhase::Ended, to);
    }

    std::function<void()> note(std::string what)
    {
        return [this, what = std::move(what)] { log.push_back(what); };
    }

    Log takeLog() { return std::exchange(log, {}); }

    // The order matters: the lifetime ends first, and the logs outlive the runtime whose callbacks
    // write to them.
    Toolkit toolkit{Toolkit::Mode::OffScreen};
    Log log;
    Log errors;
    Runtime runtime{{.resourceFolder = RESOURCE_DIR, .screenSize = contentSize}};
    base::Lifetime lifetime;
};

}  // namespace engine
