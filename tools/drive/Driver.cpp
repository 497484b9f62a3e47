/*
 * Plays the user's part: feeds touches, keys and text to the running engine and advances it frame
 * by frame until the effects show. Touches and keys first wait for a scene transition to end and
 * afterwards let the client settle. What is on the screen is read from a new Sight for each
 * question, so answers follow the latest frame. Waits end on a condition or a limit, and a failed
 * one throws an Error that describes the screen.
 */
#include "drive/Driver.h"

#include "drive/Sight.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Stage.h"
#include "engine/TextField.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <optional>

namespace drive {
namespace {

using namespace engine;

constexpr auto settlingTime = 100ms;
constexpr auto draggingTime = 300ms;
constexpr auto restingTime = 300ms;
// Bounds how long tapAtRest waits for its target to stop moving.
constexpr auto longestEntrance = 1s;

[[noreturn]] void fail(std::string_view reason)
{
    throw Error(fmt::format("{}; {}", reason, Driver::describeScreen()));
}

// `which` counts from 0, so asking for 1 when a single match exists fails. The reference points to
// a Sighting of the Sight that was searched and must not outlive it.
const Sighting& pick(const std::vector<const Sighting*>& found, std::size_t which, std::string_view wanted)
{
    if (which >= found.size())
        fail(fmt::format("\"{}\" is on the screen {} times", wanted, found.size()));
    return *found[which];
}

}  // namespace

void Driver::tap(Point at)
{
    awaitTransition();
    touch(TouchPhase::Began, at);
    touch(TouchPhase::Ended, at);
    wait(settlingTime);
}

// The first tap skips the settling wait, so that the second follows it in the very next frame.
void Driver::doubleTap(Point at)
{
    awaitTransition();
    touch(TouchPhase::Began, at);
    touch(TouchPhase::Ended, at);
    tap(at);
}

// The finger lifts straight after its last movement, unlike in `drag`, which holds still for a
// while before letting go.
void Driver::swipe(Point from, Point to, Duration time)
{
    slide(from, to, time);
    touch(TouchPhase::Ended, to);
    wait(settlingTime);
}

void Driver::drag(Point from, Point to)
{
    slide(from, to, draggingTime);
    wait(restingTime);
    touch(TouchPhase::Ended, to);
    wait(settlingTime);
}

void Driver::tapText(std::string_view text, std::size_t which)
{
    // The outcome is ignored because tapAtRest looks again and then fails with the number of
    // matches found.
    std::ignore = eventually([&] { return countText(text) > which; });
    tapAtRest([&] { return boxOfText(text, which); });
}

void Driver::tapPicture(std::string_view name, std::size_t which)
{
    std::ignore = eventually([&] { return countPictures(name) > which; });
    tapAtRest([&] { return boxOfPicture(name, which); });
}

void Driver::type(const std::string& text)
{
    edit([&](TextField& field) { field.type(text); });
}

void Driver::pressReturn()
{
    edit([](TextField& field) { field.pressReturn(); });
}

void Driver::fill(std::string_view shown, const std::string& text)
{
    waitText(shown);
    tapAtRest([&] {
        const Sight sight;
        auto fields = sight.findText(shown);
        // The same text may also stand on a label, and tapping that would not bring up the
        // keyboard.
        std::erase_if(fields, [](const Sighting* found) { return found->kind != Kind::Field; });
        return pick(fields, 0, shown).visible;
    });
    // Works on whichever field has the keyboard, and so relies on the tap above having moved it
    // there. The old content is cleared first, as typing would add to it.
    edit([&](TextField& field) {
        field.setText("");
        field.type(text);
    });
}

void Driver::press(Key key)
{
    awaitTransition();
    runtime().input().feedKey(key);
    wait(settlingTime);
}

void Driver::suspend()
{
    runtime().notify(SystemEvent::Suspend);
    frame();
}

void Driver::resume()
{
    runtime().notify(SystemEvent::Resume);
    frame();
}

// The end is fixed once at the start, so the last frame may run past it. A span of zero advances
// nothing.
void Driver::wait(Duration span)
{
    for (const Duration end = now() + span; now() < end;)
        frame();
}

// The condition is tested before the first frame and once more when the limit is reached, so that
// something already true costs no frame and a limit of zero still looks once.
bool Driver::eventually(const std::function<bool()>& condition, Duration limit)
{
    for (const Duration end = now() + limit; !condition(); frame()) {
        if (now() >= end)
            return false;
    }
    return true;
}

void Driver::waitUntil(const std::function<bool()>& condition, Duration limit)
{
    if (!eventually(condition, limit))
        fail("what was waited for did not happen");
}

void Driver::waitText(std::string_view text, Duration limit)
{
    if (!eventually([&] { return shows(text); }, limit))
        fail(fmt::format("\"{}\" did not appear", text));
}

void Driver::waitScene(std::string_view name, Duration limit)
{
    const SceneManager& scenes = runtime().scenes();
    const auto arrived = [&] {
        // A scene counts as open only when its transition is over, whether it is the screen or an
        // overlay.
        return !scenes.isInTransition() && (scenes.screenName() == name || scenes.overlayName() == name);
    };
    if (!eventually(arrived, limit))
        fail(fmt::format("{} did not open", name));
    frame();
}

std::string Driver::scene()
{
    const Scene* topmost = runtime().scenes().topmost();
    // Without any scene the name is empty.
    return topmost ? topmost->name() : std::string();
}

bool Driver::shows(std::string_view text)
{
    return countText(text) > 0;
}

bool Driver::showsPicture(std::string_view name)
{
    return countPictures(name) > 0;
}

std::size_t Driver::countText(std::string_view text)
{
    return Sight().findText(text).size();
}

std::size_t Driver::countPictures(std::string_view name)
{
    return Sight().findPicture(name).size();
}

Rect Driver::boxOfText(std::string_view text, std::size_t which)
{
    // The temporary Sight lives until the end of this statement, by which time the box has been
    // copied out.
    return pick(Sight().findText(text), which, text).visible;
}

Rect Driver::boxOfPicture(std::string_view name, std::size_t which)
{
    return pick(Sight().findPicture(name), which, name).visible;
}

std::vector<std::string> Driver::texts()
{
    const Sight sight;
    std::vector<std::string> labels;
    for (const Sighting* text : sight.texts()) {
        // Dimmed texts stay in the list; only fully hidden ones are dropped.
        if (sight.coverOf(*text) != Cover::Hidden)
            labels.push_back(text->label);
    }
    return labels;
}

std::string Driver::describeScreen()
{
    std::string description = fmt::format("the scene \"{}\" shows", scene());
    for (const std::string& text : texts())
        description += fmt::format(" [{}]", text);
    // Keeps the description to one line, as it ends up in error messages.
    std::ranges::replace(description, '\n', ' ');
    return description;
}

std::string Driver::screenshot()
{
    const Stage& stage = runtime().stage();
    return capturePng(stage, {.area = stage.screen()});
}

void Driver::saveScreenshot(const std::string& file)
{
    // The flush makes a write that fails late, as on a full disk, show in the stream's state
    // before it is tested. A file that cannot be opened fails the same test.
    if (!(std::ofstream(file, std::ios::binary) << screenshot() << std::flush))
        throw Error("cannot write " + file);
}

// Every wait and touch here advances the engine through this one step.
void Driver::frame()
{
    runtime().advanceFrame();
}

void Driver::awaitTransition()
{
    waitUntil([] { return !runtime().scenes().isInTransition(); });
}

void Driver::touch(TouchPhase phase, Point at)
{
    // Each phase gets a frame of its own, so that the engine handles it before the next one
    // arrives.
    runtime().input().feedTouch(phase, at);
    frame();
}

// Leaves the finger down; the caller has to send Ended. At 30 frames a second, 300 ms makes 9
// steps, and the last lands exactly on `to`. A time shorter than a frame still makes one step.
void Driver::slide(Point from, Point to, Duration time)
{
    awaitTransition();
    touch(TouchPhase::Began, from);
    const auto steps = std::max<Duration::rep>(time * framesPerSecond / 1s, 1);
    for (Duration::rep step = 1; step <= steps; ++step)
        touch(TouchPhase::Moved, from + (to - from) * (static_cast<double>(step) / static_cast<double>(steps)));
}

void Driver::tapAtRest(const std::function<Rect()>& locate)
{
    awaitTransition();
    // What pulses fades out of sight for a moment in each beat: a look that misses it looks again.
    std::optional<Rect> box;
    // True once two looks in a row find the same box: x = 10, 6, 4, 4 comes to rest at the fourth
    // look. The first look has nothing to compare with, and a failed one leaves the last known box
    // in place.
    const auto atRest = [&] {
        std::optional<Rect> found;
        try {
            found = locate();
        } catch (const Error&) {
            return false;
        }
        return std::exchange(box, found) == found;
    };
    std::ignore = eventually(atRest, longestEntrance);  // What pulses for ever is tapped all the same.
    // If no look ever succeeded, `locate` is called once more outside the try block, so that its
    // error reaches the caller.
    tap((box ? *box : locate()).center());
}

// Needs a field that already has the keyboard, which is usually won by tapping it. The action runs
// inside the runtime's `handle` rather than directly.
void Driver::edit(const std::function<void(TextField&)>& action)
{
    TextField* field = runtime().input().keyboardFocus();
    if (!field)
        fail("no field has the keyboard");
    runtime().handle([&] { action(*field); });
    wait(settlingTime);
}

}  // namespace drive
