/*
 * Plays sounds through SDL_mixer, loaded by name at run time, on a thread of the sound's own. The
 * public calls only build a path and queue a task through post(). The first task to run opens the
 * device; if that fails, mixer_ stays null and the tasks do nothing. mixer_ and triedDevice_ are
 * used without a lock and only within tasks, which must therefore run one at a time. The
 * destructor queues the closing and waits for it.
 */
#include "platform/desktop/MixerSound.h"

#include <QLibrary>
#include <SDL.h>
#include <SDL_mixer.h>

#include <future>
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
    // Stands first, since members are initialised in their order and each lookup below needs it.
    QLibrary library_{"SDL2_mixer-2.0", 0};

    template <class Function>
    Function* find(const char* name)
    {
        auto* function = reinterpret_cast<Function*>(library_.resolve(name));
        isComplete = isComplete && function;
        return function;
    }

public:
    // Must stay above the functions: their initialisers clear it when a name is not found.
    bool isComplete = true;

// decltype takes the type from the header without linking to the function. The SDL_ names are
// found too, because a lookup also searches the libraries that the mixer depends on.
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
    /// Frees what the library keeps for the calling thread, which is not one of its own.
    decltype(::SDL_TLSCleanup)* const SDL_TLSCleanup =
        reinterpret_cast<decltype(::SDL_TLSCleanup)*>(library_.resolve("SDL_TLSCleanup"));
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
    // Has to precede the opening, which starts SDL. Without it SDL would handle SIGINT and SIGTERM
    // itself.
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
    // Keyed by full path. An effect stays loaded until the device closes, so repeating it does not
    // read the file again.
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects;
    std::unique_ptr<Mix_Music, Free> music;
};

MixerSound::MixerSound(std::string resourceFolder) : resources_(std::move(resourceFolder) + '/') {}

/// The device is closed on the sound's thread, which the library keeps data for.
MixerSound::~MixerSound()
{
    // Nothing was ever posted, so no device was tried and there is none to close.
    if (!hasThread_)
        return;
    std::promise<void> closed;
    thread_.add([this, &closed] {
        closeDevice();
        closed.set_value();
    });
    closed.get_future().wait();
}

void MixerSound::closeDevice()
{
    if (mixer_) {
        // The sounds must be freed while the device is still open.
        mixer_.reset();
        sdl().Mix_CloseAudio();
        sdl().Mix_Quit();
    }
    // Depends on the attempt and not on mixer_, as SDL may have been started even though the
    // device did not open.
    if (triedDevice_ && sdl().isComplete)
        sdl().SDL_Quit();
    if (sdl().SDL_TLSCleanup)
        sdl().SDL_TLSCleanup();
}

void MixerSound::prepare()
{
    // An empty task is enough, because post() opens the device before it runs one.
    post([](Mixer&) {});
}

void MixerSound::playEffect(std::string_view path)
{
    post([file = resources_ + std::string(path)](Mixer& mixer) {
        auto& effect = mixer.effects[file];
        // A file that failed to load leaves a null entry and is tried again the next time.
        if (!effect)
            effect.reset(sdl().Mix_LoadWAV_RW(sdl().SDL_RWFromFile(file.c_str(), "rb"), /*freesrc=*/1));
        // Played once, on the first free channel; when none is free the sound is left out.
        if (effect)
            sdl().Mix_PlayChannelTimed(anyChannel, effect.get(), 0, forever);
    });
}

void MixerSound::playMusic(std::string_view path)
{
    post([file = resources_ + std::string(path)](Mixer& mixer) {
        // The new track is loaded before the old one is freed, so the old one plays on meanwhile.
        // If loading fails, silence follows.
        mixer.music.reset(sdl().Mix_LoadMUS(file.c_str()));
        if (mixer.music)
            sdl().Mix_PlayMusic(mixer.music.get(), forever);
    });
}

void MixerSound::stopMusic()
{
    post([](Mixer& mixer) { mixer.music.reset(); });
}

void MixerSound::post(std::function<void(Mixer&)> task)
{
    // Used on the caller's side only, never within a task.
    hasThread_ = true;
    thread_.add([this, task = std::move(task)] {
        // exchange() returns false only the first time, so a device that failed to open is not
        // tried again for each sound.
        if (!std::exchange(triedDevice_, true) && openDevice())
            mixer_ = std::make_unique<Mixer>();
        if (mixer_)
            task(*mixer_);
    });
}

}  // namespace platform::desktop
