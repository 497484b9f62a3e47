#pragma once

#include <string_view>

namespace Util {

/// Plays a short sound, such as "move.mp3", unless the user has switched sounds off.
void playSound(std::string_view name);

/// Starts the Chinese chess music or stops all music, as the settings say.
void setMusic();

}  // namespace Util
