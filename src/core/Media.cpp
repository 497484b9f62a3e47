/*
 * Starts and stops the background track; isPlaying_ keeps repeated calls from reaching the sound
 * device.
 */
#include "core/Media.h"

#include "core/util/Assets.h"
#include "platform/Sound.h"

namespace core {

void Media::play(std::string_view track)
{
    if (!std::exchange(isPlaying_, true))
        sound_.playMusic(Util::getSoundPath(track));
}

void Media::stopMusic()
{
    if (std::exchange(isPlaying_, false))
        sound_.stopMusic();
}

}  // namespace core
