#include "platform/desktop/MixerSound.h"

#include <QLibrary>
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

/// SDL_mixer and the dozens of libraries behind it would be a large part of the app's start if they were linked.
class Sdl {
    QLibrary library_{"SDL2_mixer-2.0", 0};

    template <class Function>
    Function* find(const char* name)
    {
        auto* function = reinterpret_cast<Function*>(library_.resolve(name));
        isComplete = isComplete && function;
        return function;
    }

public:
    bool isComplete = true;

#define FUNCTION(name) decltype(::name)* const name = find<decltype(::name)>(#name)
    FUNCTION(SDL_SetHint);
    FUNCTION(SDL_RWFromFile);
    FUNCTION(SDL_Quit);
    FUNCTION(Mix_OpenAudio);
    FUNCTION(Mix_CloseAudio);
    FUNCTION(Mix_Quit);
    FUNCTION(Mix_LoadWAV_RW);
    FUNCTION(Mix_PlayChannelTimed);
    FUNCTION(Mix_FreeChunk);
    FUNCTION(Mix_LoadMUS);
    FUNCTION(Mix_PlayMusic);
    FUNCTION(Mix_FreeMusic);
#undef FUNCTION
};

const Sdl& sdl()
{
    static const Sdl loaded;
    return loaded;
}

bool openDevice()
{
    if (!sdl().isComplete)
        return false;
    sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return sdl().Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferSamples) == 0;
}

struct Free {
    void operator()(Mix_Chunk* chunk) const { sdl().Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { sdl().Mix_FreeMusic(music); }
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
        sdl().Mix_CloseAudio();
        sdl().Mix_Quit();
    }
    if (triedDevice_ && sdl().isComplete)
        sdl().SDL_Quit();
}

void MixerSound::playEffect(std::string_view path)
{
    if (!mixer())
        return;
    const auto file = resources_ + std::string(path);
    auto& effect = mixer_->effects[file];
    if (!effect)
        effect.reset(sdl().Mix_LoadWAV_RW(sdl().SDL_RWFromFile(file.c_str(), "rb"), /*freesrc=*/1));
    if (effect)
        sdl().Mix_PlayChannelTimed(anyChannel, effect.get(), 0, forever);
}

void MixerSound::playMusic(std::string_view path)
{
    if (!mixer())
        return;
    mixer_->music.reset(sdl().Mix_LoadMUS((resources_ + std::string(path)).c_str()));
    if (mixer_->music)
        sdl().Mix_PlayMusic(mixer_->music.get(), forever);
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
