#include "engine/Window.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "platform/desktop/Disk.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace engine {
namespace {

/// A display of this process's own, for as long as it lives.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        server_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
        while (!server_.canReadLine() && server_.waitForReadyRead()) {
        }
        qputenv("DISPLAY", ':' + server_.readLine().trimmed());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QT_QPA_PLATFORMTHEME", "generic");
        qputenv("QT_XCB_GL_INTEGRATION", "none");
        qputenv("QT_IM_MODULE", "compose");
    }

    ~VirtualDisplay()
    {
        server_.terminate();
        server_.waitForFinished();
    }

private:
    QProcess server_;
};

/// A field over the top half, and a button over the rest. The back key ends the run.
struct Form : Scene {
    static inline std::vector<std::string> heard;

    void createScene() override
    {
        auto& field = view().add<TextField>({.at = {160, 120}, .size = {320, 240}});
        view().add<Button>({.at = {160, 360}, .size = {320, 240}, .onRelease = [&field] {
                                heard.push_back("button with " + field.text());
                            }});
    }

    void keyPressed(Key key) override
    {
        heard.emplace_back(key == Key::Menu ? "menu" : "back");
        if (key == Key::Back)
            runtime().requestExit();
    }
};

constexpr auto handMoves = R"(
    window=$(xdotool search --sync --onlyvisible --name '^Form$')
    eval $(xdotool getwindowgeometry --shell $window)
    xdotool windowfocus --sync $window mousemove --window $window $((WIDTH / 2)) $((HEIGHT / 4)) click 1 type Lanx
    xdotool key BackSpace mousemove --window $window $((WIDTH / 2)) $((HEIGHT * 3 / 4)) click 1 key F10 Escape
)";

TEST(RealWindow, TakesTheMouseAndTheKeyboard)
{
    const VirtualDisplay display;
    const Toolkit toolkit(Toolkit::Mode::OnScreen);
    Runtime runtime({.resourceFolder = platform::desktop::resourceFolder(), .screenSize = contentSize});
    runtime.scenes().add<Form>("form");
    runtime.scenes().gotoScene("form");
    Timer giveUp;
    giveUp.once(30s, [&] { runtime.requestExit(); });
    QProcess hand;
    hand.start("sh", {"-c", handMoves});

    Window(runtime, "Form", "assets/images/icon.png").run();
    hand.waitForFinished();

    EXPECT_EQ(Form::heard, (std::vector<std::string>{"button with Lan", "menu", "back"}));
}

}  // namespace
}  // namespace engine
