#pragma once

#include "base/Handle.h"
#include "base/Signal.h"
#include "engine/Scene.h"
#include "engine/Transition.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;
class ScreenCanvases;

struct SceneOptions {
    Effect effect = Effect::None;
    Duration time = 300ms;
    bool isModal = false;  ///< For an overlay: no touch reaches the screen beneath.
    std::any params;
};

/// Opens screens and overlays by name. There is one screen, and at most one overlay above it. Every operation may be
/// called from any handler, also from a hook of the scene that it removes.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    SceneManager(Runtime& runtime, Group& layer);
    ~SceneManager();

    /// A name that was asked for but is not registered; nothing else happens.
    base::Signal<std::string> unknownScene;

    void add(std::string_view name, Factory factory);

    template <class T>
    void add(std::string_view name)
    {
        add(name, [] { return std::unique_ptr<Scene>(new T); });
    }

    [[nodiscard]] std::vector<std::string> names() const;

    /// Replaces the screen and its overlay. Going to the current screen builds it anew.
    void gotoScene(std::string_view name, SceneOptions options = {});

    /// Replaces the overlay, if there is one; the screen beneath stays as it is.
    void showOverlay(std::string_view name, SceneOptions options = {});
    void hideOverlay(Effect effect = Effect::None, Duration time = 300ms);

    /// Leaves and destroys every scene, at the end of the run.
    void closeAll();

    /// Empty when there is none.
    [[nodiscard]] std::string screenName() const;
    [[nodiscard]] std::string overlayName() const;
    [[nodiscard]] Scene* screen() const { return screen_.get(); }
    [[nodiscard]] Scene* overlay() const { return overlay_.get(); }

    /// The overlay, or else the screen.
    [[nodiscard]] Scene* topmost() const { return overlay_ ? overlay_.get() : screen_.get(); }

    /// No touch or key reaches a scene while a transition plays.
    [[nodiscard]] bool isInTransition() const { return static_cast<bool>(transition_); }

    void pressKey(Key key);

private:
    [[nodiscard]] bool knows(std::string_view name) const;
    void perform(const std::function<void()>& change);
    void open(std::unique_ptr<Scene>& slot, std::string_view name, const SceneOptions& options);
    void close(std::unique_ptr<Scene>& slot);
    void finishTransition();
    void replace(std::unique_ptr<Scene>& slot, const Group* leaving, std::string_view name,
                 const SceneOptions& options);

    Runtime& runtime_;
    Group& layer_;
    std::map<std::string, Factory, std::less<>> factories_;
    std::unique_ptr<Scene> screen_;
    std::unique_ptr<Scene> overlay_;
    std::unique_ptr<ScreenCanvases> canvases_;
    base::Handle<Transition> transition_;
    bool changing_ = false;
};

}  // namespace engine
