#pragma once

#include "base/TaskThread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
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
///
/// A frame's spending is the whole process's: the toolkit paints large areas on threads of its own, and a picture that
/// was wanted at once takes from the frame as much as one made on a worker. Its painting comes at its end, after the
/// workers have had their share, and is expected to cost what the last one did.
class Pacer {
public:
    Pacer();

    /// Lets the worker that makes a picture go on unpaced.
    void hurry(std::atomic<bool>& hurried);
    void stop() { hurry(stopped_); }

    /// On the frame loop, as each frame starts: at the end of the last one's painting, or else at its own tick.
    void startFrame(bool afterPainting);

    /// On the frame loop, as the frame's painting begins.
    void startPainting();

    /// On the frame loop, when the frame has heavy work of its own to do: the workers wait till it has painted. After a
    /// frame that painted nothing, the events before a tick belong to the frame that it starts, and the hold lasts
    /// through that start.
    void holdTillNextFrame();

    /// Holds the calling worker till a frame has time for it, unless its picture is wanted at once.
    void awaitShare(const std::atomic<bool>& hurried);

private:
    /// The frame's spending grows as it goes on, so what is left is weighed anew at each step.
    [[nodiscard]] ProcessorTime left() const;

    std::mutex mutex_;
    std::condition_variable turn_;
    ProcessorTime frameStart_{};
    ProcessorTime paintingStart_{};
    ProcessorTime lastPainting_{};
    ProcessorTime carried_{};
    std::uint64_t frame_ = 0;
    bool held_ = false;
    bool heldThroughStart_ = false;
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
        pacer_.awaitShare(hurried_);
        if (!started_.test_and_set()) {
            task_();
            pacer_.awaitShare(hurried_);
        }
    }

    [[nodiscard]] bool isReady() const
    {
        return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    [[nodiscard]] Result take()
    {
        pacer_.hurry(hurried_);
        if (!started_.test_and_set())
            task_();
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
