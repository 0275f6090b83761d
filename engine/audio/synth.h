// Sound synthesis from small recipes: one-voice effects and a few-voice tune for the music.
// Output is mono float samples in [-1, 1], the same for the same recipe on every machine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace engine {

constexpr float kMaxClipSeconds = 300;

// What a recipe may ask for, so that a large or odd file cannot make its load take long or much
// memory (the work is voices × length): the shipped effects last under a second and the tune is
// 37 seconds of three voices.
constexpr float kMaxEffectSeconds = 10;  // an effect's or instrument's attack + sustain + decay
constexpr float kMaxTuneSeconds = 120;   // each voice of a tune, its notes at the tune's tempo
constexpr size_t kMaxVoices = 8;

struct SoundRecipe {
    std::string wave = "square";  // square, sawtooth, sine, triangle, noise
    // Envelope in seconds: rise from silence, hold, fall to silence. The clip lasts their sum.
    float attack = 0, sustain = 0.1f, decay = 0.2f;
    float punch = 0;        // extra loudness at the start of the hold, fading over it: 1 = double
    float frequency = 440;  // Hz
    float frequency_slide = 0;  // octaves per second: +1 doubles the pitch each second
    float duty = 0.5f;          // square only: the share of a period spent high
    float jump = 0;             // semitones the pitch steps by at jump_time, as in a coin's "ding"
    float jump_time = 0;        // seconds from the start
    float vibrato_depth = 0;    // semitones
    float vibrato_speed = 0;    // Hz
    float volume = 0.5f;
    float lowpass = 1;  // 1 lets every frequency through; towards 0 the sound grows duller
    int seed = 1;       // noise only

    template <class V>
    void Fields(V& v) {
        v("wave", wave);
        v("attack", attack);
        v("sustain", sustain);
        v("decay", decay);
        v("punch", punch);
        v("frequency", frequency);
        v("frequency_slide", frequency_slide);
        v("duty", duty);
        v("jump", jump);
        v("jump_time", jump_time);
        v("vibrato_depth", vibrato_depth);
        v("vibrato_speed", vibrato_speed);
        v("volume", volume);
        v("lowpass", lowpass);
        v("seed", seed);
    }
};

// One line of a tune: an instrument and its notes, e.g. "C4 E4 G4:2 r Bb3:0.5 F#4".
// A note is a name A–G, an optional # or b, an octave 0–8 and an optional ":beats" (default 1);
// "r" is a rest. The instrument's attack and decay shape each note inside its own length.
struct MusicVoice {
    SoundRecipe instrument;
    std::string notes;

    template <class V>
    void Fields(V& v) {
        v("instrument", instrument);
        v("notes", notes);
    }
};

struct MusicRecipe {
    float tempo = 120;   // beats per minute
    bool looped = true;  // for the player; the clip ends on the last beat so a repeat is seamless
    std::vector<MusicVoice> voices;

    template <class V>
    void Fields(V& v) {
        v("tempo", tempo);
        v("looped", looped);
        v("voices", voices);
    }
};

struct Note {
    float frequency = 0;  // 0 for a rest
    float beats = 1;
};

// Empty when the recipe can be played within the limits above; else the first fault, such as
// "unknown wave 'saw'" or "voice 2: lasts 150 s, longer than 120 s".
std::string CheckSoundRecipe(const SoundRecipe& recipe);
std::string CheckMusicRecipe(const MusicRecipe& recipe);

// Fails with a message naming the bad token.
Result<std::vector<Note>> ParseNotes(std::string_view text);

// Values out of range are clamped and an unknown wave is silent, so any recipe plays safely.
// Clips are capped at kMaxClipSeconds.
std::vector<float> Synthesize(const SoundRecipe& recipe, int sample_rate = 44100);
// The length Synthesize gives, without synthesising.
size_t SoundSampleCount(const SoundRecipe& recipe, int sample_rate = 44100);
// As long as the longest voice; a voice with bad notes is left out.
std::vector<float> SynthesizeMusic(const MusicRecipe& recipe, int sample_rate = 44100);
// The length SynthesizeMusic gives, without synthesising.
size_t MusicSampleCount(const MusicRecipe& recipe, int sample_rate = 44100);

}  // namespace engine
