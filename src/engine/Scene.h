#pragma once

#include "base/Lifetime.h"
#include "engine/Touch.h"

#include <any>
#include <string>

namespace engine {

class Group;

/// A screen or an overlay. The scene manager makes a new one for each visit and calls the hooks in the order they
/// stand here; the view and the parameters are there from `createScene` on, not in the constructor.
class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene();

    [[nodiscard]] const std::string& name() const { return name_; }

    /// Ends right after `exitScene`, and with it everything that was registered with it.
    [[nodiscard]] const base::Lifetime& lifetime() const { return lifetime_; }

protected:
    Scene();

    /// What the scene draws into, in stage coordinates.
    [[nodiscard]] Group& view() const { return *view_; }

    /// The parameters it was opened with, or a default `T` when there are none of that type.
    template <class T>
    [[nodiscard]] T params() const
    {
        const auto* given = std::any_cast<T>(&params_);
        return given ? *given : T{};
    }

    /// Runs inside the call that opens the scene.
    virtual void createScene() {}

    /// Runs as soon as the event that opened the scene has been handled, so a listener added here does not hear that
    /// event but misses no later one. The transition may still be playing.
    virtual void enterScene() {}

    /// A screen hears of the overlays above it, and keeps running beneath them.
    virtual void overlayBegan() {}
    virtual void overlayEnded() {}

    /// Only the topmost scene gets a key.
    virtual void keyPressed(Key) {}

    /// Runs inside the call that replaces or hides the scene.
    virtual void exitScene() {}

    /// Runs once that event has been handled. The view is removed afterwards, and then the scene destroyed.
    virtual void destroyScene() {}

private:
    friend class SceneManager;

    std::string name_;
    std::any params_;
    Group* view_ = nullptr;
    base::Lifetime lifetime_;
};

}  // namespace engine
