/*
 * Checks what still runs after something is removed or left, and how screens, overlays and
 * transitions follow each other. Busy is an object with work pending, Probe is a scene that logs
 * its hooks, and withProbes() registers it under four names. A test can hand a script to a scene
 * through its params, which runs in the create hook and fills the view. Pending calls write "too
 * late", so a log without those words shows that the removal silenced them. Transitions are
 * observed by advancing part of their time and reading the tree or the pixels of a capture.
 */
#include "EngineTest.h"
#include "engine/Alerts.h"
#include "engine/Button.h"
#include "engine/Painting.h"
#include "engine/Picture.h"
#include "engine/SceneManager.h"
#include "engine/Stage.h"

#include <QImage>

#include <chrono>
#include <set>
#include <thread>

namespace engine {
namespace {

using Lifetimes = EngineTest;
using Scenes = EngineTest;

/// Has a timer, a delayed call and a tween pending, each of which would complain if it ran.
class Busy : public Group {
public:
    // The button is added through the base class, which is complete by then. The three calls hang
    // on different things: the member timer, the group's lifetime and the button that the tween
    // runs on.
    explicit Busy(const std::function<void()>& complain) : button(add<Button>({.at = {100, 100}, .label = "Close"}))
    {
        timer_.every(1ms, complain);
        after(0ms, lifetime(), complain);
        tween(button, {.time = 1ms, .alpha = 0.5}, complain);
    }

    Button& button;

private:
    Timer timer_;
};

/// Reports its hooks, and has a button in the same place as `Busy`.
class Probe : public Scene {
public:
    using Script = std::function<void(Probe&)>;

    explicit Probe(std::vector<std::string>& log) : log_(log) {}
    using Scene::view;

private:
    void createScene() override
    {
        note("create");
        // The params are asked for by type, so a test passes a Probe::Script and not a bare
        // lambda; without one the screen stays empty.
        if (const auto script = params<Script>())
            script(*this);
    }
    void enterScene() override { note("enter"); }
    void overlayBegan() override { note("overlay began"); }
    void overlayEnded() override { note("overlay ended"); }
    void keyPressed(Key) override { note("key"); }
    void exitScene() override { note("exit"); }
    void destroyScene() override { note("destroy"); }
    // The scene's name goes in front, so that one class can stand for several scenes in one log.
    void note(const std::string& hook) { log_.push_back(name() + " " + hook); }

    // Only a reference, so the log has to outlive the scenes; the fixture declares it before the
    // runtime.
    std::vector<std::string>& log_;
};

SceneManager& withProbes(std::vector<std::string>& log)
{
    for (const auto* name : {"a", "b", "over", "other"})
        runtime().scenes().add(name, [&log] { return std::make_unique<Probe>(log); });
    return runtime().scenes();
}

TEST_F(Lifetimes, ADialogRemovedInsideItsOwnHandlerFallsSilentButStaysUsable)
{
    auto& dialog = root().add<Busy>(note("too late"));
    const base::Handle handle(dialog);
    // Removing twice, changing the label and adding a child are done on an object already removed,
    // and must neither fail nor wake its pending calls. The handle is empty by then, although the
    // reference still works.
    dialog.button.released.listen(lifetime, [&] {
        dialog.removeSelf();
        dialog.removeSelf();
        dialog.button.setLabel("Gone");
        after(0ms, dialog.addGroup().lifetime(), note("too late"));
        log.emplace_back(handle ? "alive" : "removed");
    });
    // A tap would follow the release, but the release has removed the button.
    dialog.button.onTap(note("too late"));

    tap({100, 100});
    runtime.advance(1s);
    EXPECT_EQ(log, Log{"removed"});
    EXPECT_TRUE(root().children().empty());
}

TEST_F(Lifetimes, AnObjectRemovedByItsOwnTimerOrTweenStopsTheOthersDueInThatFrame)
{
    auto& first = root().addGroup();
    // Set up before the dialog's own calls, so that it is due first and the removal of the parent
    // has to silence the child.
    after(0ms, first.lifetime(), [&] { first.removeSelf(); });
    first.add<Busy>(note("too late"));

    auto& second = root().addGroup();
    // Both tweens end after 1 ms; the end of the first must keep the second's callback from
    // running.
    tween(second, {.time = 1ms, .x = 1}, [&] { second.removeSelf(); });
    tween(second, {.time = 1ms, .y = 1}, note("too late"));

    runtime.advance(1s);
    EXPECT_EQ(log, Log());
}

TEST_F(Lifetimes, AScreenLeftFromItsOwnButtonFallsSilentDuringTheTransition)
{
    auto& scenes = withProbes(log);
    const Probe::Script script = [&](Probe& screen) {
        auto& busy = screen.view().add<Busy>(note("too late"));
        busy.button.released.listen(screen.lifetime(), [&] {
            // The old screen exits and the new one is created within this call, but the old one is
            // destroyed later, so its button can still be used on the next line.
            scenes.gotoScene("b", {.effect = Effect::CrossFade});
            busy.button.setLabel("Still here");
            log.emplace_back("handler done");
        });
    };
    scenes.gotoScene("a", {.params = script});
    takeLog();

    tap({100, 100});
    runtime.advance(1s);
    EXPECT_EQ(log, (Log{"a exit", "b create", "handler done", "a destroy", "b enter"}));
}

TEST_F(Lifetimes, AnExceptionIsReportedAndTheNextCallbackRuns)
{
    after(0ms, lifetime, [] { base::Handle<Group>()->toFront(); });
    after(0ms, lifetime, note("next"));
    runtime.advanceFrame();
    // The empty handle throws; the error is taken out of the list here, as TearDown() accepts
    // none.
    EXPECT_EQ(std::exchange(errors, {}).size(), 1U);
    EXPECT_EQ(log, Log{"next"});
}

TEST_F(Lifetimes, AnAlertOutlivesItsAskerAndThenAnswersNobody)
{
    base::Lifetime asker;
    runtime.alerts().show({.message = "Sure?", .buttons = {"Yes"}}, {asker, [this](int) { note("answered")(); }});
    asker.end();
    // Taps down the middle in steps of 10, to hit the button wherever the alert puts it.
    for (int y = 200; y < 300; y += 10)
        tap({160, y});
    EXPECT_FALSE(runtime.alerts().isModal());
    EXPECT_EQ(log, Log());
}

TEST_F(Scenes, ANewOverlayReplacesTheOldOneAndOnlyTheTopmostGetsKeys)
{
    auto& scenes = withProbes(log);
    scenes.gotoScene("a");
    scenes.showOverlay("over");
    takeLog();

    scenes.showOverlay("other");
    runtime.input().feedKey(Key::Back);
    EXPECT_EQ(scenes.screenName() + "/" + scenes.overlayName(), "a/other");
    scenes.hideOverlay();
    runtime.input().feedKey(Key::Back);
    // The new overlay is created after the old one exits and before it is destroyed, and the
    // screen hears of the end before the new beginning.
    EXPECT_EQ(log, (Log{"over exit", "a overlay ended", "other create", "a overlay began", "over destroy",
                        "other enter", "other key", "other exit", "a overlay ended", "other destroy", "a key"}));
}

TEST_F(Scenes, OnlyAModalOverlayKeepsTouchesFromTheScreen)
{
    auto& scenes = withProbes(log);
    int taps = 0;
    const Probe::Script script = [&](Probe& screen) {
        screen.view().add<Button>({.at = {100, 100}, .onRelease = [&] { ++taps; }});
    };
    scenes.gotoScene("a", {.params = script});
    scenes.showOverlay("over", {.isModal = true});
    tap({100, 100});
    EXPECT_EQ(taps, 0);
    // Replaces the modal overlay by one that lets touches through.
    scenes.showOverlay("over");
    tap({100, 100});
    EXPECT_EQ(taps, 1);
}

TEST_F(Scenes, AFingerThatCameDownOnTheLastScreenDoesNotTapTheNext)
{
    auto& scenes = withProbes(log);
    int taps = 0;
    const Probe::Script script = [&](Probe& screen) {
        screen.view().addRect({50, 50}, {100, 100}, palette::gold).onTap([&] { ++taps; });
    };
    scenes.gotoScene("a");
    finger(TouchPhase::Began, {100, 100});
    scenes.gotoScene("b", {.effect = Effect::CrossFade, .params = script});
    // The end falls on the new screen's square, which never saw the start; the count of 1 comes
    // from the full tap later.
    finger(TouchPhase::Ended, {100, 100});
    runtime.advance(1s);
    tap({100, 100});
    EXPECT_EQ(taps, 1);
}

TEST_F(Scenes, EveryTransitionEndsWithTheNewScreenInPlace)
{
    auto& scenes = withProbes(log);
    scenes.gotoScene("a");
    for (const auto effect :
         {Effect::CrossFade, Effect::FromRight, Effect::SlideRight, Effect::Flip, Effect::ZoomOutIn}) {
        scenes.gotoScene("b", {.effect = effect});
        runtime.advance(100ms);
        EXPECT_TRUE(scenes.isInTransition());
        scenes.gotoScene("a", {.effect = effect});  // Cuts the first one short.
        runtime.advance(300ms);

        ASSERT_EQ(root().children().size(), 1U);
        const auto& view = *root().children().front();
        // A leftover shift, scale or turn would move this far corner: a screen left 5 to the right
        // would give 325.
        EXPECT_EQ(view.toStage({320, 480}), Point(320, 480));
        EXPECT_EQ(view.alpha(), 1);
        EXPECT_TRUE(view.isVisible());
    }
}

TEST_F(Scenes, ATransitionShowsAPictureOfTheArrivingScreenInItsPlace)
{
    auto& scenes = withProbes(log);
    const Probe::Script script = [](Probe& screen) { screen.view().addRect({320, 480}, {160, 240}, palette::gold); };
    scenes.gotoScene("a");
    scenes.gotoScene("b", {.effect = Effect::Flip, .time = 400ms, .params = script});
    runtime.advance(300ms);
    ASSERT_TRUE(scenes.isInTransition());

    // 300 of 400 ms lies in the flip's second half. The view itself is hidden, so the gold in the
    // middle can come only from its picture.
    const auto& arriving = *root().children().at(root().children().size() - 2);
    EXPECT_FALSE(arriving.isVisible());
    const QImage shown = QImage::fromData(QByteArray::fromStdString(capturePng(runtime.stage())));
    EXPECT_EQ(shown.pixel(shown.rect().center()), toQt(palette::gold).rgb());
}

/// The pictures of a change are painted on the canvases of the one before, which must not show through.
TEST_F(Scenes, AChangeShowsNothingOfTheChangeBefore)
{
    auto& scenes = withProbes(log);
    const Probe::Script gold = [](Probe& screen) { screen.view().addRect({320, 480}, {160, 240}, palette::gold); };
    scenes.gotoScene("a", {.params = gold});
    scenes.gotoScene("b", {.effect = Effect::FromRight, .time = 400ms, .params = gold});
    runtime.advance(500ms);
    ASSERT_FALSE(scenes.isInTransition());

    // No script this time, so the arriving screen is empty, and gold at the right edge would be
    // left over from the change before.
    scenes.gotoScene("a", {.effect = Effect::FromRight, .time = 400ms});
    runtime.advance(250ms);
    ASSERT_TRUE(scenes.isInTransition());

    const QImage shown = QImage::fromData(QByteArray::fromStdString(capturePng(runtime.stage())));
    EXPECT_EQ(shown.pixel(2, 240), toQt(palette::gold).rgb());  // Leaving.
    EXPECT_NE(shown.pixel(shown.width() - 3, 240), toQt(palette::gold).rgb());
}

/// The pictures of a change that lie over nothing but the stage's black are made opaque, and those over a scene are
/// not.
TEST_F(Scenes, WhatLiesBeneathAChangeShowsThroughItsPictures)
{
    auto& scenes = withProbes(log);
    const Probe::Script leftHalfGold = [](Probe& screen) {
        screen.view().addRect({160, 480}, {80, 240}, palette::gold.withAlpha(0.5));
    };
    const Probe::Script white = [](Probe& screen) { screen.view().addRect({320, 480}, {160, 240}, palette::white); };
    const auto row = [&] {
        const QImage shown = QImage::fromData(QByteArray::fromStdString(capturePng(runtime.stage())));
        std::set<QRgb> colours;
        for (int x = 0; x < shown.width(); ++x)
            colours.insert(shown.pixel(x, 240));
        return colours;
    };
    const QRgb black = qRgb(0, 0, 0);
    const QRgb whiteShown = toQt(palette::white).rgb();

    scenes.gotoScene("a", {.params = leftHalfGold});
    runtime.advance(100ms);
    // Half-transparent gold over black on the left and bare black on the right give two colours;
    // taking black out leaves the gold as it is shown.
    auto atRest = row();
    ASSERT_EQ(atRest.size(), 2U);
    ASSERT_EQ(atRest.erase(black), 1U);
    const QRgb goldShown = *atRest.begin();

    // Side by side over black, both look as they do at rest.
    scenes.gotoScene("b", {.effect = Effect::SlideRight, .time = 400ms, .params = leftHalfGold});
    runtime.advance(250ms);
    ASSERT_TRUE(scenes.isInTransition());
    // A picture blended differently would add a third colour.
    EXPECT_EQ(row(), (std::set{black, goldShown}));
    runtime.advance(300ms);

    // Fading out over a white screen, the leaving one lets it show through where it paints nothing.
    scenes.gotoScene("a", {.effect = Effect::CrossFade, .time = 400ms, .params = white});
    runtime.advance(250ms);
    ASSERT_TRUE(scenes.isInTransition());
    // Column 300 is in the right half, where the leaving screen has no gold.
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(capturePng(runtime.stage()))).pixel(300, 240), whiteShown);
    runtime.advance(300ms);

    // An overlay coming in over the white screen lets it show through too.
    scenes.showOverlay("over", {.effect = Effect::FromRight, .time = 400ms, .params = leftHalfGold});
    runtime.advance(250ms);
    ASSERT_TRUE(scenes.isInTransition());
    EXPECT_FALSE(row().contains(black));
}

TEST_F(Scenes, AFlipPicturesTheArrivingScreenOnlyWhenItsHalfBegins)
{
    auto& scenes = withProbes(log);
    Group* view = nullptr;
    const Probe::Script script = [&](Probe& screen) {
        view = &screen.view();
        view->addRect({320, 480}, {160, 240}, palette::gold);
    };
    scenes.gotoScene("a");
    scenes.gotoScene("b", {.effect = Effect::Flip, .time = 400ms, .params = script});
    runtime.advance(100ms);
    ASSERT_NE(view, nullptr);
    // Added at 100 of 400 ms, before the half at 200. Had the picture been taken at the start, the
    // middle would show gold.
    view->addRect({320, 480}, {160, 240}, palette::white);  // What the screen shows by its second half.
    runtime.advance(200ms);
    ASSERT_TRUE(scenes.isInTransition());

    const QImage shown = QImage::fromData(QByteArray::fromStdString(capturePng(runtime.stage())));
    EXPECT_EQ(shown.pixel(shown.rect().center()), toQt(palette::white).rgb());
}

/// Its first steps then paint nothing new, and the workers have them for those pictures.
TEST_F(Scenes, AFlipStandsStillWhileTheArrivingScreensPicturesAreMade)
{
    runtime.stage().setDensity(3);
    auto& scenes = withProbes(log);
    const Probe::Script gold = [](Probe& screen) { screen.view().addRect({320, 480}, {160, 240}, palette::gold); };
    const Probe::Script table = [](Probe& screen) {
        screen.view().addImage("assets/images/caro/table.png", {320, 349});
    };
    scenes.gotoScene("a", {.params = gold});
    runtime.advanceFrame();
    scenes.gotoScene("b", {.effect = Effect::Flip, .params = table});
    for (int step = 0; step < 3; ++step)
        runtime.advanceFrame();
    ASSERT_TRUE(runtime.pictures().isMakingExpected());

    const QImage shown = QImage::fromData(QByteArray::fromStdString(capturePng(runtime.stage(), {.density = 1})));
    // Once the flip moved, the old screen's picture would draw away from the left edge, so gold in
    // column 2 shows that it has not started.
    EXPECT_EQ(shown.pixel(2, shown.height() / 2), toQt(palette::gold).rgb());
}

TEST_F(Scenes, AScreenMayLeaveFromItsCreateHookAndAnUnknownNameChangesNothing)
{
    auto& scenes = withProbes(log);
    scenes.unknownScene.listen(lifetime, [this](const std::string& name) { log.push_back(name + "?"); });
    scenes.gotoScene("a", {.params = Probe::Script([&](Probe&) { scenes.gotoScene("b"); })});
    scenes.gotoScene("nowhere");
    // The first screen is left before it is entered: it gets an exit and a destroy but no enter.
    // The unknown name is reported, and the current screen gets no exit.
    EXPECT_EQ(log, (Log{"a create", "a exit", "b create", "a destroy", "b enter", "nowhere?"}));
}

TEST_F(Scenes, ANewScreenIsEnteredBeforeTheNextPostedEvent)
{
    auto& scenes = withProbes(log);
    // The change is made within the first posted event, and the enter hook runs before the second,
    // though both wait for the same frame.
    runtime.post([&] { scenes.gotoScene("a"); });
    runtime.post(note("second message"));
    runtime.advanceFrame();
    EXPECT_EQ(log, (Log{"a create", "a enter", "second message"}));
}

/// Its own work is heavy, and the pictures of the screen are made over the frames that follow it. Here no frame paints,
/// so each counts from its tick, and the screen opens between two: its frame is the one whose tick comes next.
TEST_F(Scenes, TheFrameThatOpensAScreenLeavesItsPicturesToTheNextFrames)
{
    auto& scenes = withProbes(log);
    scenes.gotoScene("a");
    runtime.advanceFrame();
    const Probe::Script script = [](Probe& screen) { screen.view().addImage("assets/images/icon.png", {20, 20}); };
    scenes.gotoScene("b", {.params = script});
    runtime.advanceFrame();
    // Time for the workers to finish the icon, had this frame let them start on it.
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(runtime.pictures().isMakingExpected());

    // The limit of 5 s turns a picture that never gets done into a failure instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (runtime.pictures().isMakingExpected() && std::chrono::steady_clock::now() < deadline) {
        runtime.advanceFrame();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_FALSE(runtime.pictures().isMakingExpected());
}

}  // namespace
}  // namespace engine
