#pragma once

namespace engine {
class SceneManager;
}

namespace scenes {

/// Gives every screen and overlay its name. This is the only place that knows them all.
void registerScreens(engine::SceneManager& scenes);

}  // namespace scenes
