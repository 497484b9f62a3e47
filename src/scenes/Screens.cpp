#include "scenes/Screens.h"

#include "core/constants/Screens.h"
#include "engine/SceneManager.h"

namespace scenes {

using namespace Constants;

void registerScreens([[maybe_unused]] engine::SceneManager& scenes)
{
    // Starting and signing in

    // Home and accounts

    // Chinese chess

    // Caro

    // Tournaments

    // Ruby and VIP

    // Chat, notifications and betting
}

}  // namespace scenes
