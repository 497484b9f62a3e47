#pragma once

#include "base/TaskThread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <functional>
#include <future>
#include <mutex>
#include <utility>

// The paced worker of the picture cache, which makes the pictures of a new screen over the frames that follow it.

namespace engine {

using ProcessorTime = std::chrono::duration<double, std::milli>;

/// Lets the workers have what the frame loop leaves of each frame, so that the pictures of a screen that has just
/// arrived are made over the frames that follow rather than all in one. It counts frames, not time, so that a frame
/// that ran long hands the workers no more. Nothing waits for it but the workers: a picture that is wanted at once is
/// let through, so what is shown does not depend on how fast the machine is.
class Pacer {
public:
    /// On the frame loop's thread, whose work each frame is weighed against.
    Pacer();

    /// Lets the worker that makes a picture go on unpaced.
    void hurry(std::atomic<bool>& hurried);
    void stop() { hurry(stopped_); }

    /// On the frame loop, as each frame starts.
    void startFrame();

    /// On the frame loop, when the frame has heavy work of its own to do: the workers wait for the next frame.
    void holdTillNextFrame();

    /// Starts counting what the calling thread spends on a picture.
    static void begin();

    /// Counts what the calling thread has spent since it last called, and holds it till a frame has time for it.
    void spend(const std::atomic<bool>& hurried);

private:
    static thread_local ProcessorTime spentUntil;

    /// The frame loop's spending grows as the frame goes on, so what is left is weighed anew at each step.
    [[nodiscard]] ProcessorTime left() const;

    std::mutex mutex_;
    std::condition_variable turn_;
    clockid_t frameLoop_{};
    ProcessorTime frameLoopAtStart_{};
    ProcessorTime spentInFrame_{};
    std::uint64_t frame_ = 0;
    bool held_ = false;
    std::atomic<bool> stopped_ = false;
};

/// Whom a worker answers to while it makes a picture; none on the frame loop.
struct Pace {
    Pacer* pacer = nullptr;
    const std::atomic<bool>* hurried = nullptr;
};

/// Something to be made once: by a worker at the pacer's pace, or at once by whoever wants it first.
template <class Result>
class PacedJob {
public:
    PacedJob(std::function<Result(Pace)> make, Pacer& pacer)
        : task_([this, make = std::move(make), &pacer] {
              return make({&pacer, &hurried_});
          }),
          result_(task_.get_future().share()), pacer_(pacer)
    {
    }

    /// On a worker, which is held before and after while the frame's share is spent.
    void run()
    {
        Pacer::begin();
        pacer_.spend(hurried_);
        if (!started_.test_and_set()) {
            task_();
            pacer_.spend(hurried_);
        }
    }

    [[nodiscard]] bool isReady() const
    {
        return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    [[nodiscard]] Result take()
    {
        pacer_.hurry(hurried_);
        if (!started_.test_and_set()) {
            Pacer::begin();
            task_();
        }
        return result_.get();
    }

private:
    std::atomic<bool> hurried_ = false;
    std::atomic_flag started_;
    std::packaged_task<Result()> task_;
    std::shared_future<Result> result_;
    Pacer& pacer_;
};

/// The thread that lives with the cache and makes the queued pictures in turn, each at the pace of a `Pacer`. One is
/// enough, since a picture that is wanted before its turn is made by whoever wants it; and one alone, caught in the
/// middle of a picture when its frame's share runs out, overruns it by no more than the rest of that picture.
using Workers = base::TaskThread;

}  // namespace engine
