#pragma once

#include "base/TaskThread.h"
#include "platform/Sound.h"

#include <memory>
#include <string>

namespace platform::desktop {

/// Plays on a thread of its own, which loads the mixer and opens the sound device when it is first asked to, so that
/// no screen waits for them or for a sound to be read.
class MixerSound : public Sound {
public:
    explicit MixerSound(std::string resourceFolder);
    ~MixerSound() override;

    void prepare() override;
    void playEffect(std::string_view path) override;
    void playMusic(std::string_view path) override;
    void stopMusic() override;

private:
    struct Mixer;

    /// Runs `task` on the sound's thread, after those before it, unless there is no device.
    void post(std::function<void(Mixer&)> task);
    void closeDevice();

    std::string resources_;
    bool hasThread_ = false;
    bool triedDevice_ = false;      ///< On the sound's thread, till it is stopped.
    std::unique_ptr<Mixer> mixer_;  ///< Likewise; null without a device.
    base::TaskThread thread_;
};

}  // namespace platform::desktop
