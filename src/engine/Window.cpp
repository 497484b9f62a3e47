/*
 * Puts the runtime's stage into a Qt window and drives it. A timer ticks the runtime frame by
 * frame, and what the stage reports as damaged is then repainted by Qt. Mouse, wheel, key and
 * input method events go the other way, into the runtime's input or the focused text field.
 * Painting and pointer events share one transform between stage and window, so a touch lands where
 * the picture shows it. A Toolkit has to exist before a Window, because Qt allows no widget
 * without its application object.
 */
#include "engine/Window.h"

#include "engine/Input.h"
#include "engine/Painting.h"
#include "engine/Picture.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"
#include "engine/TextField.h"

#include <QApplication>
#include <QBackingStore>
#include <QInputMethod>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <csignal>

namespace engine {
namespace {

constexpr double displayShare = 0.9;
constexpr double largestOpeningScale = 2;
constexpr double smallestScale = 0.5;

constexpr double notch = 120;  // Of the wheel's angle.
constexpr double pointsPerNotch = 48;
// Raised to the number of notches, so two notches zoom by 1.3225 and one notch back by about 0.87.
constexpr double zoomPerNotch = 1.15;
// How far each finger starts from the centre, in stage units.
constexpr double pinchReach = 24;

constexpr Rendition iconRendition{.size = {64, 64}, .scale = 2};

// A signal handler may do little more than write to an object of this type. The frame loop reads
// it after each tick.
volatile std::sig_atomic_t interrupted = 0;

std::optional<Key> deviceKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Back: return Key::Back;
    case Qt::Key_F10:
    case Qt::Key_Menu: return Key::Menu;
    default: return std::nullopt;
    }
}

}  // namespace

Toolkit::Toolkit(Mode mode)
{
    // QApplication keeps referring to the count and the arguments for as long as it lives, so they
    // are static.
    static char name[] = "velmarind";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    if (mode == Mode::OffScreen) {
        // Qt reads both variables while the application object is made, so they must be set before
        // it.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QPA_PLATFORMTHEME", "generic");  // The desktop's theme would want a session to talk to.
    }
    application_ = std::make_unique<QApplication>(count, arguments);
    // Closing the window only asks the runtime to exit. The loop has to go on until a frame sees
    // that request.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle("Fusion");
    QApplication::setCursorFlashTime(0);  // A steady cursor needs no painting.

    // Qt hands every large fill to this pool in thin slices, and waking a thread for each costs more than filling it.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

// Defined here, where QApplication is a complete type, as the unique pointer needs to delete it.
Toolkit::~Toolkit() = default;

void Toolkit::processEvents()
{
    QApplication::processEvents();
    // Without a running event loop, processEvents leaves objects given to deleteLater waiting, so
    // they are deleted explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Window::Surface : public QWidget, public ShownPicture {
public:
    Surface(Runtime& runtime, std::string icon)
        : runtime_(runtime), area_(runtime.stage().screen()), icon_(std::move(icon)),
          iconMade_(std::make_shared<const std::function<void()>>([this] { showIcon(); }))
    {
        runtime_.stage().setShownPicture(this);
        // Qt no longer clears the background, so paintEvent must cover every pixel it is asked
        // for, the borders included.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_InputMethodEnabled);
        setFocusPolicy(Qt::StrongFocus);

        // Quarter steps keep more edges on whole pixels.
        const QSizeF room = QSizeF(screen()->availableSize()) * displayShare;
        const double fitting = std::min(room.width() / area_.width, room.height() / area_.height);
        const QSizeF points(area_.width, area_.height);
        setMinimumSize((points * smallestScale).toSize());
        // A fitting scale of 1.875 is floored to 1.75. The clamp comes last, so on a very small
        // display the window may be larger than the room.
        resize((points * std::clamp(std::floor(fitting * 4) / 4, smallestScale, largestOpeningScale)).toSize());
        followDensity();

        // Each frame starts the timer for the next one, so slow frames cannot pile up.
        frameTimer_.setSingleShot(true);
        frameTimer_.setTimerType(Qt::PreciseTimer);
        frameTimer_.callOnTimeout([this] { runFrame(); });
    }

    // The stage holds a plain pointer to this surface, which must be withdrawn before the surface
    // is gone.
    ~Surface() override { runtime_.stage().setShownPicture(nullptr); }

    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    void run()
    {
        for (const int signal : {SIGINT, SIGTERM})
            std::signal(signal, [](int) { interrupted = 1; });

        // Set back by the time the runtime has already counted, so that its clock goes on from
        // there instead of jumping.
        start_ = std::chrono::steady_clock::now() - now();
        setWallTime();
        runtime_.notify(SystemEvent::Start);
        showIcon();  // Made on the workers behind the first screen's pictures, which its first painting waits for.
        show();
        frameTimer_.start(0);
        QApplication::exec();
        runtime_.notify(SystemEvent::Exit);
    }

private:
    void setWallTime() { runtime_.setWallTime(std::chrono::floor<Duration>(std::chrono::system_clock::now())); }

    // Device pixels for one stage unit: a scale of 1.5 on a display with ratio 2 gives 3.
    void followDensity() { runtime_.stage().setDensity(scale() * devicePixelRatio()); }

    // If no picture is there yet, the window keeps the icon it has. The callback in iconMade_
    // leads back here.
    void showIcon()
    {
        if (const auto icon = runtime_.pictures().renderSoon(icon_, iconRendition, iconMade_))
            setWindowIcon(QPixmap::fromImage(*icon));
    }

    void runFrame()
    {
        using std::chrono::steady_clock;
        // Rounding keeps a timer that fires a little early on its intended frame: 9.98 frames
        // count as 10. After a long delay the number jumps ahead, so missed frames are skipped,
        // not caught up.
        const auto frame = std::chrono::round<Frames>(steady_clock::now() - start_);
        runtime_.tick(std::chrono::floor<Duration>(frame));
        setWallTime();
        showChanges();

        // Checked after the tick, so an exit requested during it ends the loop at once, with no
        // further frame scheduled.
        if (interrupted || runtime_.isExitRequested()) {
            QApplication::exit();
            return;
        }
        // Already past when the tick took longer than a frame; the next one then starts without
        // waiting.
        const auto wait = std::chrono::ceil<Duration>(start_ + frame + Frames{1} - steady_clock::now());
        frameTimer_.start(std::max(wait, Duration::zero()));
    }

    void showChanges()
    {
        const QTransform toWindow = stageToWindow();
        for (const Rect& area : runtime_.stage().takeDamage())
            update(toWindow.mapRect(toQt(area)).toAlignedRect().adjusted(-1, -1, 1, 1));

        // A field that gets hidden counts as unfocused too. The reset drops a composition begun in
        // the field before, and the update makes the input method ask about the new one.
        if (const TextField* field = focusedField(); field != knownField_) {
            knownField_ = field;
            QApplication::inputMethod()->reset();
            QApplication::inputMethod()->update(Qt::ImQueryAll);
        }
    }

    // The smaller ratio lets the whole screen fit; what is left over becomes border.
    [[nodiscard]] double scale() const { return std::min(width() / area_.width, height() / area_.height); }

    [[nodiscard]] QTransform stageToWindow() const
    {
        // Qt applies the last call first: the area's corner moves to zero, then it is scaled, then
        // centred. Flooring puts the corner on a whole pixel, so a spare width of 21 gives a left
        // margin of 10.
        const double factor = scale();
        return QTransform::fromTranslate(std::floor((width() - area_.width * factor) / 2),
                                         std::floor((height() - area_.height * factor) / 2))
            .scale(factor, factor)
            .translate(-area_.x, -area_.y);
    }

    [[nodiscard]] Point onStage(const QSinglePointEvent& event) const
    {
        const QPointF point = stageToWindow().inverted().map(event.position());
        return {point.x(), point.y()};
    }

    [[nodiscard]] TextField* focusedField() const
    {
        TextField* field = runtime_.input().keyboardFocus();
        return field && field->isShown() ? field : nullptr;
    }

    void paintEvent(QPaintEvent* event) override
    {
        runtime_.pictures().paintingStarts();
        // Resizing or moving to another display changes the density, so it is brought up to date
        // before the stage is rendered.
        followDensity();
        const QRect screenArea = stageToWindow().mapRect(toQt(area_)).toRect();

        QPainter painter(this);
        for (const QRect& border : event->region().subtracted(screenArea))
            painter.fillRect(border, Qt::black);
        // Set before the transform, because this rectangle is in window coordinates.
        painter.setClipRect(event->rect().intersected(screenArea));
        painter.setWorldTransform(stageToWindow());
        Stage::render(runtime_.stage(), painter);
        runtime_.pictures().framePainted();
    }

    /// The window system keeps what was painted, so that only what changes is painted again. A window drawn
    /// through another kind of surface gives nothing.
    [[nodiscard]] bool copyTo(QImage& canvas) const override
    {
        const auto* kept = backingStore() ? dynamic_cast<const QImage*>(backingStore()->paintDevice()) : nullptr;
        if (!kept)
            return false;
        const qreal ratio = kept->devicePixelRatio();
        const QRectF screenArea = stageToWindow().mapRect(toQt(area_));
        // The kept image counts device pixels while the transform gives window points, hence the
        // ratio.
        const QRect shown = QRectF(screenArea.topLeft() * ratio, screenArea.size() * ratio).toRect();
        // The copy is made pixel for pixel, so a canvas of another size, or a screen reaching
        // beyond the kept image, is refused.
        if (shown.size() != canvas.size() || !kept->rect().contains(shown))
            return false;
        // Its pixels as they are, without the ratio that would scale them down.
        const QImage pixels(kept->constBits(), kept->width(), kept->height(), kept->bytesPerLine(), kept->format());
        QPainter painter(&canvas);
        // Replaces what the canvas held instead of blending with it.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(), pixels, shown);
        return true;
    }

    void closeEvent(QCloseEvent*) override { runtime_.requestExit(); }
    void mousePressEvent(QMouseEvent* event) override { feedButton(TouchPhase::Began, *event); }
    void mouseReleaseEvent(QMouseEvent* event) override { feedButton(TouchPhase::Ended, *event); }
    // Mouse tracking is off by default, so Qt reports moves only while a button is held.
    void mouseMoveEvent(QMouseEvent* event) override { runtime_.input().feedTouch(TouchPhase::Moved, onStage(*event)); }

    void feedButton(TouchPhase phase, const QMouseEvent& event)
    {
        if (event.button() != Qt::LeftButton)
            return;
        // Text still being composed goes into its field first, before the touch can move the focus
        // elsewhere.
        QApplication::inputMethod()->commit();
        // A touch cannot begin on the borders, but one that began on the screen may end there, so
        // its end is passed on wherever it happens.
        if (phase != TouchPhase::Began || area_.contains(onStage(event)))
            runtime_.input().feedTouch(phase, onStage(event));
    }

    void wheelEvent(QWheelEvent* event) override
    {
        // An angle of 240 makes two notches, which scroll by 96 stage units or zoom by 1.3225.
        const Point notches = Point{event->angleDelta().x(), event->angleDelta().y()} * (1 / notch);
        if (event->modifiers().testFlag(Qt::ControlModifier))
            pinch(onStage(*event), std::pow(zoomPerNotch, notches.y));
        else
            runtime_.input().feedWheel(onStage(*event), notches * pointsPerNotch);
    }

    /// Plays two fingers that spread, or close, around `center`.
    void pinch(Point center, double zoom)
    {
        Input& input = runtime_.input();
        if (!input.isMultitouch())
            return;
        // The whole gesture is played within one wheel event, so no finger stays down. One notch
        // up moves each finger from 24 to 27.6 units off the centre.
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
            const Point reach{phase == TouchPhase::Began ? pinchReach : pinchReach * zoom, 0};
            input.feedTouch(phase, center - reach, 1);
            input.feedTouch(phase, center + reach, 2);
        }
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Only remembered here; the release acts on it. Such keys never reach the text field.
        if (const auto key = deviceKey(*event)) {
            heldKey_ = key;
            return;
        }
        TextField* field = focusedField();
        if (!field)
            return;
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            field->pressReturn();
        else
            handToField(*event);
    }

    void keyReleaseEvent(QKeyEvent* event) override
    {
        // The Esc that closed a file dialog or ended a composition is released here too, but was pressed there.
        if (const auto key = deviceKey(*event); key && !event->isAutoRepeat() && std::exchange(heldKey_, {}) == key)
            runtime_.input().feedKey(*key);
    }

    bool focusNextPrevChild(bool next) override
    {
        // Tab moves between the stage's fields. Returning true keeps Qt from moving the focus to
        // another widget.
        if (TextField* field = focusedField())
            runtime_.handle([&] { field->focusNext(!next); });
        return true;
    }

    void inputMethodEvent(QInputMethodEvent* event) override { handToField(*event); }

    void handToField(QEvent& event)
    {
        if (TextField* field = focusedField()) {
            // The field's line editor does the editing, and the input method is then told that the
            // text or cursor may have changed.
            field->edit([&](QLineEdit& editor) { QApplication::sendEvent(&editor, &event); });
            QApplication::inputMethod()->update(Qt::ImQueryInput);
        }
    }

    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override
    {
        const TextField* field = focusedField();
        // Answered even without a field, since this is how the input method learns whether text is
        // wanted at all.
        if (query == Qt::ImEnabled)
            return field != nullptr;
        if (!field)
            return {};
        // The editor knows nothing of its place on the stage, so the cursor is mapped from stage
        // to window here.
        if (query == Qt::ImCursorRectangle)
            return stageToWindow().mapRect(toQt(field->cursorOnStage())).toRect();
        return field->editor().inputMethodQuery(query);
    }

    Runtime& runtime_;
    Rect area_;
    std::string icon_;
    std::shared_ptr<const std::function<void()>> iconMade_;
    QTimer frameTimer_;
    // The device key that was pressed in this window and not yet released.
    std::optional<Key> heldKey_;
    std::chrono::steady_clock::time_point start_;
    const TextField* knownField_ = nullptr;  ///< Only compared: the field that the input method was told about.
};

Window::Window(Runtime& runtime, const std::string& title, const std::string& icon)
    : surface_(std::make_unique<Surface>(runtime, icon))
{
    surface_->setWindowTitle(toQt(title));
}

// Defined here because Surface is incomplete in the header.
Window::~Window() = default;

void Window::run()
{
    surface_->run();
}

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
// Fontconfig keeps its patterns by offsets instead of pointers, which the leak checker takes for lost memory.
// D-Bus keeps its connection until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    // The leak checker calls this hook by name and leaves out leaks whose stack matches one of
    // these lines.
    return "leak:libfontconfig.so\nleak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options()
{
    // Keeps the list of matched suppressions out of the program's output.
    return "print_suppressions=0";
}
#endif
