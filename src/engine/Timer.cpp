/*
 * Turns timer calls into appointments with the runtime's scheduler. A timer holds its appointment
 * weakly and ends it by renewing the lifetime that the appointment watches, so each new start
 * calls `stop` first.
 */
#include "engine/Timer.h"

#include "engine/Runtime.h"
#include "engine/Scheduler.h"

#include <utility>

namespace engine {
namespace {

std::weak_ptr<Appointment> schedule(const base::Lifetime& lifetime, Duration period, std::optional<int> times,
                                    std::function<void()> action)
{
    return runtime().scheduler().add(Appointment{lifetime.watch(), now() + period, period, times, std::move(action)});
}

}  // namespace

Timer::Timer() = default;
Timer::~Timer() = default;

void Timer::once(Duration delay, std::function<void()> action)
{
    repeat(1, delay, std::move(action));
}

void Timer::every(Duration period, std::function<void()> action)
{
    stop();
    appointment_ = schedule(lifetime_, period, std::nullopt, std::move(action));
}

void Timer::repeat(int times, Duration period, std::function<void()> action)
{
    stop();
    // A count of zero or less just stops the timer.
    if (times > 0)
        appointment_ = schedule(lifetime_, period, times, std::move(action));
}

void Timer::stop()
{
    lifetime_.renew();
}

void Timer::pause()
{
    // A second pause keeps the first moment, or the time between them would be lost.
    if (const auto appointment = appointment_.lock(); appointment && !appointment->pausedAt)
        appointment->pausedAt = now();
}

void Timer::resume()
{
    // Due at 1000, paused at 400 and resumed at 900, it becomes due at 1500.
    if (const auto appointment = appointment_.lock(); appointment && appointment->pausedAt)
        appointment->due += now() - *std::exchange(appointment->pausedAt, {});
}

bool Timer::isActive() const
{
    const auto appointment = appointment_.lock();
    // A stopped appointment may still exist, so its watch is asked too.
    return appointment && appointment->watch.alive();
}

void after(Duration delay, const base::Lifetime& lifetime, std::function<void()> action)
{
    schedule(lifetime, delay, 1, std::move(action));
}

}  // namespace engine
