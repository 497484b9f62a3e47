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

    /// Raises a flag of the picture that a worker makes, and has the worker weigh its share anew: hurried, it goes on
    /// unpaced; expected, it has a frame's full share.
    void raise(std::atomic<bool>& flag);
    void stop() { raise(stopped_); }

    /// On the frame loop, as each frame starts: at the end of the last one's painting, or else at its own tick.
    void startFrame(bool afterPainting);

    /// On the frame loop, as the frame's painting begins.
    void startPainting();

    /// On the frame loop, when the frame has heavy work of its own to do: the workers wait till it has painted. After a
    /// frame that painted nothing, the events before a tick belong to the frame that it starts, and the hold lasts
    /// through that start.
    void holdTillNextFrame();

    /// Holds the calling worker till a frame has time for it, unless its picture is wanted at once. A picture that no
    /// image in sight or arriving expects, one asked for ahead or made anew while the one at hand is stretched, has a
    /// smaller share, since nothing stands still for it. A step that cannot be cut short, which is expected to cost
    /// `step`, starts only when the frame has room for it, or else at the next frame, whatever is left of it.
    void awaitShare(const std::atomic<bool>& hurried, const std::atomic<bool>& expected,
                    ProcessorTime step = ProcessorTime::zero());

private:
    /// The frame's spending grows as it goes on, so what is left is weighed anew at each step.
    [[nodiscard]] ProcessorTime left(bool expected) const;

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
    const std::atomic<bool>* expected = nullptr;

    void awaitShare(ProcessorTime step = ProcessorTime::zero()) const
    {
        if (pacer)
            pacer->awaitShare(*hurried, *expected, step);
    }
};

/// Something to be made once: by a worker at the pacer's pace, or at once by whoever wants it first.
template <class Result>
class PacedJob {
public:
    PacedJob(std::function<Result(Pace)> make, Pacer& pacer)
        : task_([this, make = std::move(make), &pacer] {
              return make({&pacer, &hurried_, &expected_});
          }),
          result_(task_.get_future().share()), pacer_(pacer)
    {
    }

    /// On a worker, which is held before and after while the frame's share is spent.
    void run()
    {
        pacer_.awaitShare(hurried_, expected_);
        if (!started_.test_and_set()) {
            task_();
            pacer_.awaitShare(hurried_, expected_);
        }
    }

    /// Something shown or about to be waits for it: it has a frame's full share from now on.
    void expect() { pacer_.raise(expected_); }

    [[nodiscard]] bool isReady() const
    {
        return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    [[nodiscard]] Result take()
    {
        pacer_.raise(hurried_);
        if (!started_.test_and_set())
            task_();
        return result_.get();
    }

private:
    std::atomic<bool> hurried_ = false;
    std::atomic<bool> expected_ = false;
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
