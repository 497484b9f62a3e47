/*
 * Opens real windows on an X server of the test's own and checks what they take in and what they
 * show. Each test makes its parts in a fixed order: the display, whose address goes into the
 * environment, then the toolkit that reads it, the runtime with its scenes, and last the window.
 * The window's `run` holds the test until something asks the runtime to exit, so whatever acts on
 * the window is started beforehand: a shell script in one test, timers in the other.
 */
#include "engine/Window.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Painting.h"
#include "engine/SceneManager.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "platform/desktop/Disk.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <gtest/gtest.h>

namespace engine {
namespace {

/// A display of this process's own, for as long as it lives.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        // With `-displayfd 1` the server picks a free display number by itself and writes it to
        // its standard output once it is ready, so runs side by side do not collide.
        server_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
        // Goes on until a whole line is there. A timeout or the server's end also stops it.
        while (!server_.canReadLine() && server_.waitForReadyRead()) {
        }
        // The line is the bare number: "99\n" becomes ":99".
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
        // The text is read on release, not when the button is made, so it holds what was typed by
        // then.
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

// The first command waits for the window to appear. Positions are shares of its real size: a
// quarter of the height is the middle of the field, three quarters the middle of the button.
// BackSpace turns "Lanx" into "Lan".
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
    // If the input never arrives, the run still ends, and the expectation fails instead of the
    // test hanging.
    giveUp.once(30s, [&] { runtime.requestExit(); });
    QProcess hand;
    hand.start("sh", {"-c", handMoves});

    Window(runtime, "Form", "assets/images/icon.png").run();
    hand.waitForFinished();

    EXPECT_EQ(Form::heard, (std::vector<std::string>{"button with Lan", "menu", "back"}));
}

/// Paints the colour of the moment, and tells nobody when it changes.
class Swatch : public Box {
public:
    static inline Color color = palette::gold;

    Swatch() : Box(contentSize, {}, anchor::TopLeft) {}

private:
    void paint(QPainter& painter) const override { painter.fillRect(toQt(bounds()), toQt(color)); }
};

struct Swatches : Scene {
    void createScene() override { view().add<Swatch>(); }
};

struct Empty : Scene {
    void createScene() override {}
};

/// What leaves is pictured as the window shows it, at the window's own pixel ratio, and not painted anew.
TEST(RealWindow, AChangeOfScreenStartsFromWhatTheWindowShows)
{
    const VirtualDisplay display;
    // Read when the toolkit is made, so it must be set before that, and can be removed right after
    // without reaching a later toolkit.
    qputenv("QT_SCALE_FACTOR", "2");
    const Toolkit toolkit(Toolkit::Mode::OnScreen);
    qunsetenv("QT_SCALE_FACTOR");
    Runtime runtime({.resourceFolder = platform::desktop::resourceFolder(), .screenSize = contentSize});
    SceneManager& scenes = runtime.scenes();
    scenes.add<Swatches>("swatches");
    scenes.add<Empty>("empty");
    scenes.gotoScene("swatches");
    QImage shown;
    Timer change;
    Timer look;
    change.once(1s, [&] {
        // No repaint is asked for, so the window goes on showing gold. A picture painted anew for
        // the change would come out white.
        Swatch::color = palette::white;
        scenes.gotoScene("empty", {.effect = Effect::CrossFade, .time = 10s});
        // About a hundredth of the fade has passed by then. The timer belongs to the test, since
        // one made in this callback would be gone when it returns.
        look.once(100ms, [&] {
            shown = QImage::fromData(QByteArray::fromStdString(capturePng(runtime.stage(), {.density = 1})));
            runtime.requestExit();
        });
    });

    Window(runtime, "Swatches", "assets/images/icon.png").run();

    ASSERT_EQ(shown.size(), QSize(320, 480));
    // The centre and two opposite corners: a picture taken at the wrong pixel ratio would miss one
    // of them.
    for (const QPoint at : {QPoint(2, 2), QPoint(160, 240), QPoint(317, 477)})
        EXPECT_EQ(shown.pixel(at), toQt(palette::gold).rgb()) << at.x() << ", " << at.y();
}

}  // namespace
}  // namespace engine
