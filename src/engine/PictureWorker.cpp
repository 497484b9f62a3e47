#include "engine/PictureWorker.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace engine {
namespace {

// What a frame may spend in all, on its own work, its painting and the workers' share, of the 33 ms that it has: the
// rest is left for a busy machine.
constexpr ProcessorTime frameBudget{20};

// What a frame may spend in all when the workers make only what nothing waits for.
constexpr ProcessorTime unexpectedBudget{7};

ProcessorTime processTime()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace

Pacer::Pacer() : frameStart_(processTime()) {}

void Pacer::raise(std::atomic<bool>& flag)
{
    {
        const std::lock_guard lock(mutex_);
        flag = true;
    }
    turn_.notify_all();
}

void Pacer::startFrame(bool afterPainting)
{
    {
        const std::lock_guard lock(mutex_);
        const ProcessorTime now = processTime();
        lastPainting_ = afterPainting ? now - paintingStart_ : ProcessorTime::zero();
        // What the last frame spent beyond the budget, on its own work or a picture that could not be cut short, is
        // taken from this one. The start is no frame, and leaves the first one nothing to pay back.
        carried_ = frame_ == 0
                       ? ProcessorTime::zero()
                       : std::clamp(now - frameStart_ + carried_ - frameBudget, ProcessorTime::zero(), frameBudget);
        frameStart_ = now;
        held_ = held_ && heldThroughStart_ && !afterPainting;
        heldThroughStart_ = false;
        ++frame_;
    }
    turn_.notify_all();
}

void Pacer::startPainting()
{
    const std::lock_guard lock(mutex_);
    paintingStart_ = processTime();
}

void Pacer::holdTillNextFrame()
{
    const std::lock_guard lock(mutex_);
    // The start is unpaced, and stays so.
    held_ = frame_ > 0;
    heldThroughStart_ = held_;
}

void Pacer::awaitShare(const std::atomic<bool>& hurried, const std::atomic<bool>& expected, ProcessorTime step)
{
    std::unique_lock lock(mutex_);
    // The start is one event, which no painting waits behind, so the pictures of the first screen are made unpaced
    // until the first frame begins.
    while (!hurried && !stopped_ && frame_ > 0 && (held_ || left(expected) <= step)) {
        const auto frame = frame_;
        const bool wasExpected = expected;
        turn_.wait(lock, [&] { return hurried || stopped_ || frame_ != frame || expected != wasExpected; });
        // A step larger than any frame's room goes when one begins.
        if (frame_ != frame)
            step = ProcessorTime::zero();
    }
}

ProcessorTime Pacer::left(bool expected) const
{
    return (expected ? frameBudget : unexpectedBudget) - lastPainting_ - (processTime() - frameStart_) - carried_;
}

}  // namespace engine
