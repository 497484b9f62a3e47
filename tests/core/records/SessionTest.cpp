/*
 * Moves the runtime's wall clock by hand around an invitation pause: before begin() nothing holds,
 * 600 seconds after it the pause still holds, at 601 it has ended.
 */
#include "core/Global.h"
#include "engine/Runtime.h"
#include "support/ViewTest.h"

namespace core {
namespace {

using InvitationPauseTest = ViewTest;

TEST_F(InvitationPauseTest, HoldsForTenMinutesIncludingTheLastSecond)
{
    InvitationPause pause;
    EXPECT_FALSE(pause.holds());

    const auto start = engine::wallTime();
    pause.begin();
    engine::runtime().setWallTime(start + 600s);
    EXPECT_TRUE(pause.holds());
    engine::runtime().setWallTime(start + 601s);
    EXPECT_FALSE(pause.holds());
}

}  // namespace
}  // namespace core
