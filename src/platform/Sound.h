#pragma once

#include "platform/Service.h"

#include <string_view>

namespace platform {

/// Paths are those of resources: "assets/sound/move.mp3". Without a sound device all is silent.
class Sound : public Service {
public:
    /// Readies the device ahead of the first sound, away from the app's loop, so that the screen that plays it first is
    /// not held up.
    virtual void prepare() = 0;

    /// Plays a short sound over whatever else is playing.
    virtual void playEffect(std::string_view path) = 0;

    /// Loops a track without end, in place of the one that plays.
    virtual void playMusic(std::string_view path) = 0;
    virtual void stopMusic() = 0;
};

}  // namespace platform
