#include "engine/PictureWorker.h"

#include <algorithm>
#include <pthread.h>
#include <utility>

namespace engine {
namespace {

// What a frame may spend on its own work and the workers' together, of the 33 ms that it has: the rest is left for its
// painting, which comes after, and for a busy machine.
constexpr ProcessorTime frameBudget{16};

ProcessorTime clockTime(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

ProcessorTime threadTime()
{
    return clockTime(CLOCK_THREAD_CPUTIME_ID);
}

}  // namespace

thread_local ProcessorTime Pacer::spentUntil;

Pacer::Pacer()
{
    if (pthread_getcpuclockid(pthread_self(), &frameLoop_) != 0)
        frameLoop_ = CLOCK_THREAD_CPUTIME_ID;  // Then only the workers' own spending counts.
    frameLoopAtStart_ = clockTime(frameLoop_);
}

void Pacer::hurry(std::atomic<bool>& hurried)
{
    {
        const std::lock_guard lock(mutex_);
        hurried = true;
    }
    turn_.notify_all();
}

void Pacer::startFrame()
{
    {
        const std::lock_guard lock(mutex_);
        // What the last frame spent beyond its share, on a picture that could not be cut short, is taken from this one.
        spentInFrame_ = std::min(std::max(-left(), ProcessorTime::zero()), frameBudget);
        frameLoopAtStart_ = clockTime(frameLoop_);
        held_ = false;
        ++frame_;
    }
    turn_.notify_all();
}

void Pacer::holdTillNextFrame()
{
    const std::lock_guard lock(mutex_);
    // The start is unpaced, and stays so.
    held_ = frame_ > 0;
}

void Pacer::begin()
{
    spentUntil = threadTime();
}

void Pacer::spend(const std::atomic<bool>& hurried)
{
    const ProcessorTime now = threadTime();
    const ProcessorTime spent = now - std::exchange(spentUntil, now);
    std::unique_lock lock(mutex_);
    // What a picture that was wanted at once took holds back the others, since it took from the same frame.
    spentInFrame_ += spent;
    // The start is one event, which no painting waits behind, so the pictures of the first screen are made unpaced
    // until the first frame begins.
    while (!hurried && !stopped_ && frame_ > 0 && (held_ || left() <= ProcessorTime::zero())) {
        const auto frame = frame_;
        turn_.wait(lock, [&] { return hurried || stopped_ || frame_ != frame; });
    }
}

ProcessorTime Pacer::left() const
{
    return frameBudget - (clockTime(frameLoop_) - frameLoopAtStart_) - spentInFrame_;
}

}  // namespace engine
