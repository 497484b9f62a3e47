#pragma once

#include "engine/Geometry.h"
#include "engine/Time.h"
#include "engine/Touch.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TextField;
}

namespace drive {

/// What was asked for cannot be done. The message says why, and what the screen shows instead.
class Error : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// Uses the running app as a player does. Places are in stage coordinates. Each action first lets a scene's
/// transition end, and afterwards runs a few frames.
///
/// A text is found when it is on the screen and nothing opaque lies in front of it; a label that merely holds it
/// counts if none equals it. Among several, `which` counts from 0: those not behind a dim layer first, then in reading
/// order. A picture is named by its path or the end of it: "btn_close.png".
class Driver {
public:
    static constexpr engine::Duration patience = 10s;

    virtual ~Driver() = default;

    void tap(engine::Point at);
    void doubleTap(engine::Point at);
    void swipe(engine::Point from, engine::Point to, engine::Duration time = 200ms);

    /// A swipe that rests before it lets go, so that nothing is flung.
    void drag(engine::Point from, engine::Point to);

    /// Both wait for their target to appear and come to rest.
    void tapText(std::string_view text, std::size_t which = 0);
    void tapPicture(std::string_view name, std::size_t which = 0);

    /// Into the field that has the keyboard.
    void type(const std::string& text);
    void pressReturn();

    /// Taps the field that shows `shown`, such as its placeholder, and replaces its text.
    void fill(std::string_view shown, const std::string& text);

    void press(engine::Key key);
    void suspend();
    void resume();

    void wait(engine::Duration span);

    /// False when `limit` passes first.
    [[nodiscard]] bool eventually(const std::function<bool()>& condition, engine::Duration limit = patience);

    /// These throw when `limit` passes first.
    void waitUntil(const std::function<bool()>& condition, engine::Duration limit = patience);
    void waitText(std::string_view text, engine::Duration limit = patience);

    /// Until the screen or the overlay of that name has arrived.
    void waitScene(std::string_view name, engine::Duration limit = patience);

    /// The name of the overlay, or else of the screen.
    [[nodiscard]] static std::string scene();

    [[nodiscard]] static bool shows(std::string_view text);
    [[nodiscard]] static bool showsPicture(std::string_view name);
    [[nodiscard]] static std::size_t countText(std::string_view text);
    [[nodiscard]] static std::size_t countPictures(std::string_view name);
    [[nodiscard]] static engine::Rect boxOfText(std::string_view text, std::size_t which = 0);
    [[nodiscard]] static engine::Rect boxOfPicture(std::string_view name, std::size_t which = 0);

    /// All that can be read, from back to front.
    [[nodiscard]] static std::vector<std::string> texts();

    /// The scene and its texts on one line, for a failure's message.
    [[nodiscard]] static std::string describeScreen();

    /// The bytes of a PNG picture of the whole screen.
    [[nodiscard]] static std::string screenshot();
    static void saveScreenshot(const std::string& file);

protected:
    /// Runs one frame. By default no real time passes.
    virtual void frame();

private:
    void awaitTransition();
    void touch(engine::TouchPhase phase, engine::Point at);
    void slide(engine::Point from, engine::Point to, engine::Duration time);
    void tapAtRest(const std::function<engine::Rect()>& locate);
    void edit(const std::function<void(engine::TextField&)>& action);
};

}  // namespace drive
