#pragma once

namespace Util {

/// Seeds the app's one random source from the user's name and the time since the start.
void initializeRandomSeed();

/// From `low` to `high`, both included. Good for games, not for secrets.
[[nodiscard]] int random(int low, int high);

}  // namespace Util
