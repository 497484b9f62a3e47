/*
 * Reminds through a chain of single timers: each round asks `isDue` before it makes a sound, and
 * sets up the next only if the answer was yes.
 */
#include "scenes/room/Reminder.h"

#include "core/Global.h"
#include "core/constants/Device.h"
#include "core/util/Sound.h"
#include "engine/Timer.h"
#include "platform/Device.h"

namespace scenes::room {
namespace {

using namespace std::chrono_literals;

constexpr auto reminderPeriod = 10s;

}  // namespace

void remindWhile(const base::Lifetime& lifetime, std::function<bool()> isDue)
{
    if (!isDue())
        return;
    if (!Constants::IS_ANDROID)
        global().platform.device.vibrate();
    Util::playSound("beep.mp3");
    // `lifetime` is held by reference, so it must be the same one that guards the timer.
    engine::after(reminderPeriod, lifetime, [&lifetime, isDue = std::move(isDue)] { remindWhile(lifetime, isDue); });
}

}  // namespace scenes::room
