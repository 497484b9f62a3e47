/*
 * Keeps at most one screen and one overlay above it, and exchanges them on request. The public
 * calls pass a change to `perform`, which lets one run at a time, and `replace` then closes the
 * old scene and opens the new one. `exitScene` and `createScene` run within the change, whereas
 * `destroyScene` and `enterScene` are follow-ups, queued in that order.
 */
#include "engine/SceneManager.h"

#include "base/ScopeExit.h"
#include "engine/Input.h"
#include "engine/Picture.h"
#include "engine/Runtime.h"
#include "engine/ScreenCanvases.h"
#include "engine/Shapes.h"
#include "engine/Stage.h"

namespace engine {

Scene::Scene() = default;
Scene::~Scene() = default;

SceneManager::SceneManager(Runtime& runtime, Group& layer)
    : runtime_(runtime), layer_(layer), canvases_(std::make_unique<ScreenCanvases>())
{
}

SceneManager::~SceneManager() = default;

// A second factory of the same name takes the place of the first.
void SceneManager::add(std::string_view name, Factory factory)
{
    factories_[std::string(name)] = std::move(factory);
}

std::vector<std::string> SceneManager::names() const
{
    std::vector<std::string> all;
    all.reserve(factories_.size());
    for (const auto& [name, factory] : factories_)
        all.push_back(name);
    return all;
}

std::string SceneManager::screenName() const
{
    return screen_ ? screen_->name() : "";
}

std::string SceneManager::overlayName() const
{
    return overlay_ ? overlay_->name() : "";
}

// An unknown name is signalled at once and changes nothing. The name is copied, since the change
// may run after the caller's string is gone. Going to the current screen's own name closes it and
// makes a new one.
void SceneManager::gotoScene(std::string_view name, SceneOptions options)
{
    if (knows(name)) {
        perform([this, name = std::string(name), options = std::move(options)] {
            replace(screen_, screen_ ? &layer_ : nullptr, name, options);
        });
    }
}

void SceneManager::showOverlay(std::string_view name, SceneOptions options)
{
    if (knows(name)) {
        perform([this, name = std::string(name), options = std::move(options)] {
            // Showing one overlay in place of another tells the screen `overlayEnded` from inside
            // `replace`, and then `overlayBegan`.
            replace(overlay_, overlay_ ? overlay_->view_ : nullptr, name, options);
            if (screen_)
                screen_->overlayBegan();
        });
    }
}

void SceneManager::hideOverlay(Effect effect, Duration time)
{
    perform([this, effect, time] {
        // Checked only when the change runs, as an earlier one may have closed the overlay by
        // then.
        if (overlay_)
            replace(overlay_, overlay_->view_, {}, {effect, time});
    });
}

void SceneManager::closeAll()
{
    perform([this] { replace(screen_, nullptr, {}, {}); });
}

void SceneManager::pressKey(Key key)
{
    // A key that comes during a transition is dropped, not kept for later.
    if (Scene* scene = topmost(); scene && !isInTransition())
        scene->keyPressed(key);
}

bool SceneManager::knows(std::string_view name) const
{
    if (factories_.contains(name))
        return true;
    unknownScene.emit(std::string(name));
    return false;
}

/// A change that a hook asks for during another change waits for that one to end.
void SceneManager::perform(const std::function<void()>& change)
{
    if (changing_) {
        runtime_.followUp([this, change] { perform(change); });
        return;
    }
    runtime_.handle([&] {
        changing_ = true;
        // Resets the flag even when the change throws, or every later change would be put off. It
        // is down again before the follow-ups run, so `enterScene` can change scenes directly.
        const base::ScopeExit done([this] { changing_ = false; });
        change();
    });
}

/// Puts the scene called `name`, or none for an empty name, in the place of the one in `slot`.
void SceneManager::replace(std::unique_ptr<Scene>& slot, const Group* leaving, std::string_view name,
                           const SceneOptions& options)
{
    runtime_.input().setKeyboardFocus(nullptr);
    finishTransition();
    // Made before the closing below, which hides the leaving view.
    if (options.effect != Effect::None)
        transition_ = layer_.add<Transition>(options.effect, leaving, *canvases_);

    const bool hadOverlay = overlay_ != nullptr;
    // The overlay goes whichever slot is replaced. If `slot` is the overlay itself, the second
    // call finds it empty and returns.
    close(overlay_);
    close(slot);
    // A screen that has just been closed is null here and hears nothing.
    if (hadOverlay && screen_)
        runtime_.handle([this] { screen_->overlayEnded(); });
    if (!name.empty())
        open(slot, name, options);

    // `slot` is empty when no scene was asked for, or when its factory threw.
    if (transition_)
        transition_->play(slot ? slot->view_ : nullptr, options.time);
}

void SceneManager::finishTransition()
{
    if (transition_)
        transition_->finish();
}

void SceneManager::open(std::unique_ptr<Scene>& slot, std::string_view name, const SceneOptions& options)
{
    const Rect& screen = runtime_.stage().screen();
    runtime_.pictures().holdWorkersTillNextFrame();
    // An exception ends this block but not the change. If `createScene` throws, the scene stays
    // open without an `enterScene`. The factory must be registered, which `knows` has checked, and
    // must not return null.
    runtime_.handle([&] {
        slot = factories_.find(name)->second();
        slot->name_ = name;
        slot->params_ = options.params;
        slot->view_ = &layer_.addGroup();
        slot->view_->setClip(screen);
        if (options.isModal)
            slot->view_->addRect(screen.size(), screen.center(), palette::clear).blockTouches();
        slot->createScene();

        runtime_.followUp([scene = base::Handle<Scene>(*slot)] {
            if (scene)
                scene->enterScene();
        });
    });
}

// Leaves `slot` empty at once, though the scene lives on in the follow-up.
void SceneManager::close(std::unique_ptr<Scene>& slot)
{
    if (!slot)
        return;
    runtime_.handle([&] { slot->exitScene(); });
    slot->lifetime_.end();
    slot->view_->setVisible(false);

    // The handler that asked for the change may be one of this scene's, and goes on using it.
    runtime_.followUp([this, scene = std::shared_ptr<Scene>(std::move(slot))] {
        // Handled on its own, so that the view is removed even if the hook throws.
        runtime_.handle([&] { scene->destroyScene(); });
        scene->view_->removeSelf();
    });
}

}  // namespace engine
