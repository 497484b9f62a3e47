#pragma once

#include "platform/Sound.h"

#include <memory>
#include <string>

namespace platform::desktop {

/// Opens the sound device when the first sound plays.
class MixerSound : public Sound {
public:
    explicit MixerSound(std::string resourceFolder);
    ~MixerSound() override;

    void playEffect(std::string_view path) override;
    void playMusic(std::string_view path) override;
    void stopMusic() override;

private:
    struct Mixer;

    /// Null without a device.
    Mixer* mixer();

    std::string resources_;
    bool triedDevice_ = false;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace platform::desktop
