/*
 * Runs the app as a series of events on one clock. `tick` moves the clock and runs a frame, and
 * `handle` runs one event: its outermost call goes on until the follow-ups, the discarded objects
 * and the posted handlers are used up. The state sits in `Parts`, while `current` lets the free
 * functions find the runtime from the end of its constructor to the end of its destructor.
 */
#include "engine/Runtime.h"

#include "engine/Alerts.h"
#include "engine/Input.h"
#include "engine/Picture.h"
#include "engine/SceneManager.h"
#include "engine/Scheduler.h"
#include "engine/Stage.h"

#include <cstdio>
#include <deque>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace engine {
namespace {

Runtime* current = nullptr;

// Takes the handler out of the queue before it runs, since it may add to that queue itself.
// `queue` must not be empty.
std::function<void()> takeFirst(std::deque<std::function<void()>>& queue)
{
    auto first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace

struct Runtime::Parts {
    // Members are built in the order of their declaration, so `stage` must stand before `alerts`
    // and `scenes`, which take its layers. `parts_` is not set until all are built, so their
    // constructors must not call the runtime's accessors.
    Parts(Runtime& runtime, const Options& options)
        : wallTimeAtStart(options.startTime), pictures(options.resourceFolder), scheduler(runtime),
          stage(options.screenSize, options.density), input(runtime), alerts(stage.systemLayer()),
          scenes(std::in_place, runtime, stage.sceneLayer())
    {
    }

    Duration now{};
    WallTime wallTimeAtStart;
    bool handling = false;
    bool exitRequested = false;
    std::deque<std::function<void()>> followUps;
    std::deque<std::function<void()>> posted;
    std::vector<std::shared_ptr<void>> discarded;

    PictureCache pictures;
    Scheduler scheduler;
    Stage stage;
    Input input;
    Alerts alerts;
    // Optional, so that the destructor can end it ahead of the other parts.
    std::optional<SceneManager> scenes;
};

Runtime::Runtime(const Options& options) : parts_(std::make_unique<Parts>(*this, options))
{
    // After this throw the destructor does not run, so `current` still points to the first
    // runtime.
    if (current)
        throw std::logic_error("There is a runtime already");
    current = this;
}

Runtime::~Runtime()
{
    // The app's objects go first, while their destructors can still reach the engine.
    parts_->stage.clear();
    parts_->scenes.reset();
    parts_->followUps.clear();
    parts_->posted.clear();
    parts_->scheduler.clear();
    // Destroying an object may discard more of them, so the list is swapped out before it is
    // cleared, until none is left.
    while (!parts_->discarded.empty())
        std::exchange(parts_->discarded, {}).clear();
    current = nullptr;
}

Stage& Runtime::stage() const
{
    return parts_->stage;
}

Input& Runtime::input() const
{
    return parts_->input;
}

SceneManager& Runtime::scenes() const
{
    return *parts_->scenes;
}

Alerts& Runtime::alerts() const
{
    return parts_->alerts;
}

Scheduler& Runtime::scheduler() const
{
    return parts_->scheduler;
}

PictureCache& Runtime::pictures() const
{
    return parts_->pictures;
}

void Runtime::handle(const std::function<void()>& handler)
{
    if (std::exchange(parts_->handling, true)) {
        guarded(handler);
        return;
    }
    guarded(handler);
    while (true) {
        // One item a round, then back to the top: when posted handler A queues a follow-up and
        // discards an object, both are dealt with before posted handler B runs.
        if (!parts_->followUps.empty())
            guarded(takeFirst(parts_->followUps));
        else if (!parts_->discarded.empty())
            std::exchange(parts_->discarded, {}).clear();
        else if (!parts_->posted.empty())
            guarded(takeFirst(parts_->posted));
        else
            break;
    }
    parts_->pictures.startExpected();
    parts_->handling = false;
}

void Runtime::guarded(const std::function<void()>& handler)
{
    try {
        if (handler)
            handler();
    } catch (const std::exception& error) {
        report({error.what(), std::string("\nthrown as ") + typeid(error).name()});
    } catch (...) {
        report({"Unknown exception", ""});
    }
}

void Runtime::report(const UnhandledError& error)
{
    // A listener that throws must not be reported in turn, which could go on without end.
    try {
        unhandledError.emit(error);
    } catch (...) {
        std::fputs("An unhandled error could not be reported\n", stderr);
    }
}

void Runtime::post(std::function<void()> handler)
{
    parts_->posted.push_back(std::move(handler));
}

void Runtime::followUp(std::function<void()> handler)
{
    parts_->followUps.push_back(std::move(handler));
}

void Runtime::discard(std::shared_ptr<void> removed)
{
    parts_->discarded.push_back(std::move(removed));
}

void Runtime::notify(SystemEvent event)
{
    handle([&] { system.emit(event); });
}

void Runtime::requestExit()
{
    parts_->exitRequested = true;
}

bool Runtime::isExitRequested() const
{
    return parts_->exitRequested;
}

void Runtime::tick(Duration time)
{
    // The clock never runs backwards: an earlier `time` leaves it where it is.
    parts_->now = std::max(parts_->now, time);
    handle([this] { parts_->pictures.tellReady(); });
    parts_->scheduler.runFrame(parts_->now);
    handle([this] { enterFrame.emit(); });
}

void Runtime::advance(Duration span)
{
    // `end` is fixed beforehand. Frames are run whole, so the last may pass it, and a span of zero
    // runs none.
    for (const Duration end = parts_->now + span; parts_->now < end;)
        advanceFrame();
}

void Runtime::advanceFrame()
{
    // Rounding undoes the floor of the frame before. With frames of 1/60 s kept in milliseconds,
    // frame 1 is stored as 16, or 0.96 frames; that rounds to 1, and the next is frame 2 at 33.
    // Rounded down, it would be frame 1 again.
    tick(std::chrono::floor<Duration>(std::chrono::round<Frames>(parts_->now) + Frames{1}));
}

void Runtime::setWallTime(WallTime time)
{
    // Only the start is shifted, so `now()` stays as it was: at 10 s, setting 12:00:10 stores
    // 12:00:00.
    parts_->wallTimeAtStart = time - parts_->now;
}

Runtime& runtime()
{
    if (!current)
        throw std::logic_error("There is no runtime");
    return *current;
}

Duration now()
{
    return runtime().parts_->now;
}

WallTime wallTime()
{
    return runtime().parts_->wallTimeAtStart + now();
}

}  // namespace engine
