// The sound card: an SDL audio device whose callback asks the world's audio system for the mix.
#include "engine/backend/sdl/sdl_audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstring>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace engine {
namespace {

#ifndef __EMSCRIPTEN__
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

// While SDL looks for a sound card, the ALSA library prints every failed lookup on the
// terminal; the game says itself, in one line, when there is none. The library is the one SDL
// loads (loaded once per process), reached without linking it; when it is missing there is
// nothing to quiet.
void QuietAlsa() {
#ifdef __EMSCRIPTEN__
    return;  // a browser plays through its own audio context: no ALSA, nothing to load
#else
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* const alsa = ::dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    if (auto* set_handler =
            reinterpret_cast<int (*)(Handler)>(::dlsym(alsa, "snd_lib_error_set_handler")))
        set_handler(&IgnoreAlsaError);
#endif
}

}  // namespace

SdlAudio::SdlAudio(AudioSystem* mixer) : mixer_(mixer) {
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log(std::string("audio: no sound, the game runs silent (") + SDL_GetError() + ")");
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = 1024;  // about 23 ms: short enough for a hit to feel instant
    wanted.callback = &SdlAudio::Callback;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    device_ =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        Log(std::string("audio: no sound device, the game runs silent (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    sample_rate_ = got.freq;
    channels_ = got.channels;
    SDL_PauseAudioDevice(device_, 0);
#ifndef __EMSCRIPTEN__
    preparer_ = std::thread(&AudioClip::PrepareWaiting);  // a page has no threads: see SdlApp
#endif
}

SdlAudio::~SdlAudio() {
    if (preparer_.joinable()) preparer_.join();
    if (device_ == 0) return;
    // Closing waits for a running callback, so the mixer is never read after this.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Callback(void* self, uint8_t* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    Fill(audio->mixer_, stream, bytes, audio->sample_rate_, audio->channels_);
}

void SdlAudio::Fill(AudioSystem* mixer, uint8_t* stream, int bytes, int sample_rate, int channels) {
    const int frames = channels > 0 ? bytes / static_cast<int>(sizeof(float) * channels) : 0;
    if (!mixer || frames <= 0) {
        std::memset(stream, 0, static_cast<size_t>(bytes));
        return;
    }
    mixer->MixInto(reinterpret_cast<float*>(stream), frames, sample_rate, channels);
}

}  // namespace engine
