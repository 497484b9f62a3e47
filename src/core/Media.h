#pragma once

#include <string_view>

namespace platform {
class Sound;
}

namespace core {

/// The background music. Callers check the user's setting. A track that plays is not replaced: stop it first.
class Media {
public:
    explicit Media(platform::Sound& sound) : sound_(sound) {}

    void playChineseMusic() { play("background.mp3"); }
    void playGomokuMusic() { play("gomoku_background.mp3"); }
    void stopMusic();

    [[nodiscard]] bool isPlaying() const { return isPlaying_; }

private:
    void play(std::string_view track);

    platform::Sound& sound_;
    bool isPlaying_ = false;
};

}  // namespace core
