/*
 * Reads the user's settings at each call; after the music setting changes, setMusic must be called
 * again for it to take effect.
 */
#include "core/util/Sound.h"

#include "core/Global.h"
#include "core/Media.h"
#include "core/util/Assets.h"
#include "platform/Sound.h"

namespace Util {

void playSound(std::string_view name)
{
    if (global().settings.sound)
        global().platform.sound.playEffect(getSoundPath(name));
}

void setMusic()
{
    if (global().settings.music)
        global().media->playChineseMusic();
    else
        global().media->stopMusic();
}

}  // namespace Util
