#pragma once

#include "platform/Sound.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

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

    /// Runs `task` on the sound's thread, after those before it.
    void post(std::function<void(Mixer&)> task);
    void work();

    std::string resources_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void(Mixer&)>> tasks_;
    bool stopping_ = false;
    std::thread thread_;  // Last, so that it is joined before the rest goes.
};

}  // namespace platform::desktop
