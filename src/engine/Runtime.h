#pragma once

#include "base/Signal.h"
#include "engine/Geometry.h"
#include "engine/Time.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Alerts;
class Input;
class PictureCache;
class SceneManager;
class Scheduler;
class Stage;

enum class SystemEvent { Start, Suspend, Resume, Exit };

struct UnhandledError {
    std::string message;
    std::string stackTrace;
};

/// The engine of one run of the app: its clock, its loop and its display. One exists at a time, and `runtime()` finds
/// it. It needs a `Toolkit`. Nothing moves by itself: a window ticks it in real time, a test by hand.
class Runtime {
public:
    struct Options {
        std::string resourceFolder;
        Size screenSize{320, 568};
        double density = 1;
        WallTime startTime;
    };

    explicit Runtime(const Options& options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    base::Signal<> enterFrame;
    base::Signal<SystemEvent> system;

    /// An exception escaped a callback. The app runs on.
    base::Signal<UnhandledError> unhandledError;

    /// The path of a picture that the resources lack.
    base::Signal<std::string> missingResource;

    [[nodiscard]] Stage& stage() const;
    [[nodiscard]] Input& input() const;
    [[nodiscard]] SceneManager& scenes() const;
    [[nodiscard]] Alerts& alerts() const;

    /// Handles one event: catches what `handler` throws, and afterwards enters the scenes it opened and frees the
    /// objects it removed. Inside another event it only catches.
    void handle(const std::function<void()>& handler);

    /// Handles `handler` as an event of its own, as soon as the current event is over, or else on the next frame.
    /// Events come in the order they were posted. Whatever arrives from outside the loop comes in this way.
    void post(std::function<void()> handler);

    /// Reports a step of the app's life cycle.
    void notify(SystemEvent event);

    /// Asks whoever ticks the loop to report the exit event and end the run.
    void requestExit();
    [[nodiscard]] bool isExitRequested() const;

    /// Runs one frame at `time` since the start: posted events, timers, tweens, then `enterFrame`.
    void tick(Duration time);

    /// Runs all the frames of the next `span`, without waiting.
    void advance(Duration span);

    /// Runs the next frame, without waiting.
    void advanceFrame();

    /// Sets the date and time of the present moment.
    void setWallTime(WallTime time);

    /// For the engine's own use.
    [[nodiscard]] Scheduler& scheduler() const;
    [[nodiscard]] PictureCache& pictures() const;
    void discard(std::shared_ptr<void> removed);
    void followUp(std::function<void()> handler);  ///< Like `post`, but ahead of all posted events.

private:
    friend Duration now();
    friend WallTime wallTime();

    void guarded(const std::function<void()>& handler);
    void report(const UnhandledError& error);

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

[[nodiscard]] Runtime& runtime();

}  // namespace engine
