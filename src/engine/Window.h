#pragma once

#include <functional>
#include <memory>
#include <string>

class QApplication;

namespace engine {

class Runtime;

/// The window system and the fonts. Make one, before anything else of the engine or the desktop platform.
class Toolkit {
public:
    enum class Mode { OnScreen, OffScreen };

    explicit Toolkit(Mode mode);
    ~Toolkit();

    /// Lets real sockets and other work of the toolkit make progress, for a loop that is ticked by hand.
    static void processEvents();

private:
    std::unique_ptr<QApplication> application_;
};

/// A phone-shaped window that shows the stage and ticks the runtime in real time. The mouse is a finger, the wheel
/// scrolls, Ctrl with the wheel pinches, Esc is the back key and F10 the menu key.
class Window {
public:
    /// `icon` is the path of a resource.
    Window(Runtime& runtime, const std::string& title, const std::string& icon);
    ~Window();

    /// Reports the start event, and runs until the window is closed, SIGINT or SIGTERM arrives or the app asks to end.
    /// Then reports the exit event.
    void run();

private:
    class Surface;
    std::unique_ptr<Surface> surface_;
};

}  // namespace engine
