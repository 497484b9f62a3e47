#include "platform/desktop/MixerSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <utility>

namespace platform::desktop {
namespace {

constexpr int sampleRate = 44'100;
constexpr int stereo = 2;
constexpr int bufferSamples = 1024;
constexpr int anyChannel = -1;
constexpr int forever = -1;

bool openDevice()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferSamples) == 0;
}

struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

}  // namespace

/// Freeing a sound also stops it.
struct MixerSound::Mixer {
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects;
    std::unique_ptr<Mix_Music, Free> music;
};

MixerSound::MixerSound(std::string resourceFolder) : resources_(std::move(resourceFolder) + '/') {}

MixerSound::~MixerSound()
{
    if (mixer_) {
        mixer_.reset();
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (triedDevice_)
        SDL_Quit();
}

void MixerSound::playEffect(std::string_view path)
{
    if (!mixer())
        return;
    const auto file = resources_ + std::string(path);
    auto& effect = mixer_->effects[file];
    if (!effect)
        effect.reset(Mix_LoadWAV(file.c_str()));
    if (effect)
        Mix_PlayChannel(anyChannel, effect.get(), 0);
}

void MixerSound::playMusic(std::string_view path)
{
    if (!mixer())
        return;
    mixer_->music.reset(Mix_LoadMUS((resources_ + std::string(path)).c_str()));
    if (mixer_->music)
        Mix_PlayMusic(mixer_->music.get(), forever);
}

void MixerSound::stopMusic()
{
    if (mixer_)
        mixer_->music.reset();
}

MixerSound::Mixer* MixerSound::mixer()
{
    if (!std::exchange(triedDevice_, true) && openDevice())
        mixer_ = std::make_unique<Mixer>();
    return mixer_.get();
}

}  // namespace platform::desktop
