// The synthesiser: an oscillator with pitch slide and vibrato, a one-pole low-pass and a
// punchy linear envelope. Music renders each note through the same path and mixes them.
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

#include "engine/compat/charconv.h"

namespace engine {
namespace {

// Turns recipes into mono float samples in two stages: the checks refuse bad recipes with a
// message, while rendering clamps what it is given and does not rely on the checks having run. A
// sound goes through Sanitized, then one loop that advances a phase, shapes a wave from it,
// filters it and applies envelope and volume. A tune is parsed into notes, and each sounding note
// is rendered by that same loop with a copy of its voice's instrument fitted to its length, then
// added into a shared mix. The length functions repeat the rendering's arithmetic through
// SampleCount, so the two must change together. No state outlives a call.
enum class Wave { Square, Sawtooth, Sine, Triangle, Noise, Unknown };

Wave WaveOf(std::string_view name) {
    if (name == "square") return Wave::Square;
    if (name == "sawtooth") return Wave::Sawtooth;
    if (name == "sine") return Wave::Sine;
    if (name == "triangle") return Wave::Triangle;
    if (name == "noise") return Wave::Noise;
    return Wave::Unknown;
}

// NaN and infinities become `low`, so no later arithmetic sees them.
float Clamp(float value, float low, float high) {
    return std::isfinite(value) ? std::clamp(value, low, high) : low;
}

// Each number is brought into a range the loop in Synthesize can work with; wave and seed pass
// through as they are. Three durations at their limits still add up to 900 seconds, which
// SampleCount then cuts.
SoundRecipe Sanitized(SoundRecipe r) {
    r.attack = Clamp(r.attack, 0, kMaxClipSeconds);
    r.sustain = Clamp(r.sustain, 0, kMaxClipSeconds);
    r.decay = Clamp(r.decay, 0, kMaxClipSeconds);
    r.punch = Clamp(r.punch, 0, 4);
    r.frequency = Clamp(r.frequency, 1, 20000);
    r.frequency_slide = Clamp(r.frequency_slide, -16, 16);
    r.duty = Clamp(r.duty, 0, 1);
    r.jump = Clamp(r.jump, -48, 48);
    r.jump_time = Clamp(r.jump_time, 0, kMaxClipSeconds);
    r.vibrato_depth = Clamp(r.vibrato_depth, 0, 24);
    r.vibrato_speed = Clamp(r.vibrato_speed, 0, 100);
    r.volume = Clamp(r.volume, 0, 1);
    r.lowpass = Clamp(r.lowpass, 0, 1);
    return r;
}

// xorshift32: the noise stays the same for a seed without touching the game's random source.
class NoiseSource {
  public:
    // Unsigned arithmetic wraps, so any seed will do, negative ones included. Seed 0 starts from
    // state 1.
    explicit NoiseSource(int seed) : state_(static_cast<uint32_t>(seed) * 2654435761u + 1) {
        // Xorshift turns zero into zero for ever, which would make every value -1.
        if (state_ == 0) state_ = 1;
    }
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Dividing by 2^31 maps the 32-bit state to 0..2, and the subtraction centres it on zero.
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

  private:
    uint32_t state_;
};

// Loudness at t seconds: 0 to 1 over the attack, 1 + punch down to 1 over the sustain, 1 to 0 over
// the decay. Each stage takes its own length off t before the next is tried. A stage of zero
// length is never divided by, because t is not negative and so cannot be below it.
float Envelope(const SoundRecipe& r, float t) {
    if (t < r.attack) return t / r.attack;
    t -= r.attack;
    if (t < r.sustain) return 1 + r.punch * (1 - t / r.sustain);
    t -= r.sustain;
    return r.decay > 0 ? std::max(0.0f, 1 - t / r.decay) : 0.0f;
}

// Both the foretold and the rendered lengths come from here, so they round and cap alike. The
// default recipe's 0.1 + 0.2 seconds at 44100 Hz give 13230 samples; anything past 300 seconds
// gives 13230000.
size_t SampleCount(double seconds, int sample_rate) {
    return static_cast<size_t>(
        std::llround(std::min<double>(seconds, kMaxClipSeconds) * sample_rate));
}

// The clamp keeps the division away from zero. Tempo 120 gives 0.5 seconds a beat, and a tempo of
// 0.5 plays as 1.
double SecondsPerBeat(float tempo) {
    return 60.0 / Clamp(tempo, 1, 1000);
}

// "150 s" or "10.5 s": what a length message reads.
std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", seconds);
    return text;
}

constexpr int kNoiseStepsPerPeriod = 16;  // so the frequency sets how bright the noise is
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

}  // namespace

std::string CheckSoundRecipe(const SoundRecipe& r) {
    if (WaveOf(r.wave) == Wave::Unknown) return "unknown wave '" + r.wave + "'";
    // The comparisons here are written as the negation of what is wanted, because NaN fails every
    // comparison and is thus refused too.
    if (!(r.attack >= 0 && r.sustain >= 0 && r.decay >= 0)) return "negative duration";
    if (!(r.frequency > 0)) return "frequency must be above 0";
    if (!(r.volume >= 0 && r.volume <= 1)) return "volume must be from 0 to 1";
    const double length = double(r.attack) + r.sustain + r.decay;
    if (!(length <= kMaxEffectSeconds))
        return "lasts " + Seconds(length) + ", longer than " + Seconds(kMaxEffectSeconds);
    return {};
}

std::string CheckMusicRecipe(const MusicRecipe& recipe) {
    if (!(recipe.tempo > 0)) return "tempo must be above 0";
    if (recipe.voices.size() > kMaxVoices) {
        return std::to_string(recipe.voices.size()) + " voices, more than " +
               std::to_string(kMaxVoices);
    }
    for (size_t i = 0; i < recipe.voices.size(); ++i) {
        const std::string where = "voice " + std::to_string(i + 1) + ": ";
        // The instrument must pass as an effect by itself, so its own sustain counts towards the
        // limit even though SynthesizeMusic replaces it for each note.
        const std::string error = CheckSoundRecipe(recipe.voices[i].instrument);
        if (!error.empty()) return where + error;
        const Result<std::vector<Note>> notes = ParseNotes(recipe.voices[i].notes);
        if (!notes) return where + notes.error;
        double beats = 0;
        for (const Note& note : *notes.value) beats += note.beats;
        // Uses the same clamped tempo as the rendering, so the length judged is the length played:
        // 240 beats at tempo 120 last 120 seconds and just pass.
        const double length = beats * SecondsPerBeat(recipe.tempo);
        if (length > kMaxTuneSeconds)
            return where + "lasts " + Seconds(length) + ", longer than " + Seconds(kMaxTuneSeconds);
    }
    return {};
}

// Splits at white space and reads each token as pitch[:beats], stopping at the first bad one. Text
// with no tokens is valid and gives no notes.
Result<std::vector<Note>> ParseNotes(std::string_view text) {
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    std::vector<Note> parsed;
    size_t start = 0;
    while ((start = text.find_first_not_of(" \t\r\n", start)) != std::string_view::npos) {
        const size_t end = std::min(text.find_first_of(" \t\r\n", start), text.size());
        const std::string_view token = text.substr(start, end - start);
        start = end;
        const size_t colon = token.find(':');
        // Without a colon the count is npos, so the pitch is the whole token and the beats keep
        // their default of 1.
        const std::string_view pitch = token.substr(0, colon);
        Note note;
        bool ok = true;
        if (colon != std::string_view::npos) {
            const std::string_view beats = token.substr(colon + 1);
            const auto [stop, status] =
                compat::from_chars(beats.data(), beats.data() + beats.size(), note.beats);
            // The number must use up all the text after the colon, so "C4:2x" fails. NaN fails the
            // comparison with 0, and infinity the limit of 64.
            ok = status == std::errc{} && stop == beats.data() + beats.size() && note.beats > 0 &&
                 note.beats <= 64;
        }
        // A rest skips the pitch reading and keeps frequency 0, which SynthesizeMusic takes as
        // silence.
        if (ok && pitch != "r") {
            const char letter = pitch.empty() ? '?' : pitch[0];
            ok = letter >= 'A' && letter <= 'G';
            size_t i = 1;
            int semitone = ok ? kSemitoneOfLetter[letter - 'A'] : 0;
            if (ok && i < pitch.size() && (pitch[i] == '#' || pitch[i] == 'b')) {
                semitone += pitch[i++] == '#' ? 1 : -1;
            }
            // The octave digit must be the last character, so "C" and "C44" both fail.
            ok = ok && i + 1 == pitch.size() && pitch[i] >= '0' && pitch[i] <= '8';
            if (ok) {
                // MIDI numbering, where C4 is 60 and A4 is 69, the 440 Hz reference. Bb3 is 12 *
                // (3 + 1) + 10 = 58, eleven semitones below A4, about 233 Hz. Cb4 gives 59, the
                // same as B3.
                const int midi = 12 * (pitch[i] - '0' + 1) + semitone;
                note.frequency = 440.0f * std::exp2((midi - 69) / 12.0f);
            }
        }
        if (!ok) return {std::nullopt, "bad note '" + std::string(token) + "'"};
        parsed.push_back(note);
    }
    return {std::move(parsed), {}};
}

size_t SoundSampleCount(const SoundRecipe& recipe, int sample_rate) {
    if (sample_rate <= 0) return 0;
    const SoundRecipe r = Sanitized(recipe);
    return SampleCount(double(r.attack) + r.sustain + r.decay, sample_rate);
}

std::vector<float> Synthesize(const SoundRecipe& recipe, int sample_rate) {
    if (sample_rate <= 0) return {};
    const SoundRecipe r = Sanitized(recipe);
    const Wave wave = WaveOf(r.wave);
    std::vector<float> samples(SampleCount(double(r.attack) + r.sustain + r.decay, sample_rate));
    // An unknown wave still returns full-length silence, in step with SoundSampleCount.
    if (wave == Wave::Unknown) return samples;

    NoiseSource noise(r.seed);
    float noise_value = noise.Next();
    float phase = 0, noise_phase = 0, filtered = 0;
    const float nyquist = sample_rate / 2.0f;
    const auto pitch = [&](float t, bool jumped) {
        const float vibrato = r.vibrato_depth * std::sin(kTwoPi * r.vibrato_speed * t);
        const float semitones = vibrato + (jumped ? r.jump : 0);
        // Slide and semitones are added as octaves and turned into a ratio once, so a jump of 12
        // doubles the frequency wherever the slide has taken it.
        const float octaves = r.frequency_slide * t + semitones / 12;
        return std::clamp(r.frequency * std::exp2(octaves), 1.0f, nyquist);
    };
    // Without vibrato or slide the pitch is one of two values, the same ones the formula gives
    // at any time: a sin and an exp2 per sample were most of the cost of a tune.
    const bool steady = r.vibrato_depth == 0 && r.frequency_slide == 0;
    const float steady_pitch[] = {pitch(0, false), pitch(0, true)};
    for (size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / sample_rate;
        // With jump_time 0 the jump holds from the first sample on.
        const bool jumped = t >= r.jump_time;
        const float frequency = steady ? steady_pitch[jumped] : pitch(t, jumped);
        // The phase is a share of a period, kept from 0 to 1. Adding up small steps, instead of
        // multiplying time by frequency, keeps the wave continuous when the pitch changes.
        phase += frequency / sample_rate;
        phase -= std::floor(phase);
        float value = 0;
        switch (wave) {
            case Wave::Square:
                value = phase < r.duty ? 1.0f : -1.0f;
                break;
            case Wave::Sawtooth:
                value = 2 * phase - 1;
                break;
            case Wave::Sine:
                value = std::sin(kTwoPi * phase);
                break;
            case Wave::Triangle:
                value = 1 - 4 * std::abs(phase - 0.5f);
                break;
            case Wave::Noise:
                // At 440 Hz and 44100 samples a second this adds about 0.16, so a noise value is
                // held for some six samples. When a step exceeds 1 the whole part is dropped and
                // one new value is drawn per sample.
                noise_phase += frequency * kNoiseStepsPerPeriod / sample_rate;
                if (noise_phase >= 1) {
                    noise_phase -= std::floor(noise_phase);
                    noise_value = noise.Next();
                }
                value = noise_value;
                break;
            case Wave::Unknown:
                break;
        }
        // Moves a share of the way to the new value: at 0.5 a step from 0 to 1 gives 0.5, 0.75,
        // 0.875.
        filtered += r.lowpass * (value - filtered);
        // Punch can lift the envelope to 5, so at volume 0.5 a peak of 2.5 is cut to 1.
        samples[i] = std::clamp(filtered * Envelope(r, t) * r.volume, -1.0f, 1.0f);
    }
    return samples;
}

namespace {

// Each voice's notes, empty for a voice with bad notes; and the beats of the longest.
double ParseVoices(const MusicRecipe& recipe, std::vector<std::vector<Note>>& voices) {
    voices.assign(recipe.voices.size(), {});
    double longest = 0;
    for (size_t v = 0; v < voices.size(); ++v) {
        Result<std::vector<Note>> notes = ParseNotes(recipe.voices[v].notes);
        // The bad voice keeps its empty slot, so index v still means the same voice in the recipe.
        if (!notes) continue;
        voices[v] = std::move(*notes.value);
        double beats = 0;
        for (const Note& note : voices[v]) beats += note.beats;
        longest = std::max(longest, beats);
    }
    return longest;
}

}  // namespace

size_t MusicSampleCount(const MusicRecipe& recipe, int sample_rate) {
    if (sample_rate <= 0) return 0;
    std::vector<std::vector<Note>> voices;
    return SampleCount(ParseVoices(recipe, voices) * SecondsPerBeat(recipe.tempo), sample_rate);
}

std::vector<float> SynthesizeMusic(const MusicRecipe& recipe, int sample_rate) {
    if (sample_rate <= 0) return {};
    const double seconds_per_beat = SecondsPerBeat(recipe.tempo);
    const auto sample_at = [&](double beat) {
        return SampleCount(beat * seconds_per_beat, sample_rate);
    };

    std::vector<std::vector<Note>> voices;
    const double longest = ParseVoices(recipe, voices);

    std::vector<float> mix(sample_at(longest));
    for (size_t v = 0; v < voices.size(); ++v) {
        double beat = 0;
        for (const Note& note : voices[v]) {
            // Both ends are rounded from the running beat, not from summed note lengths, so
            // rounding never builds up and a note starts where the last one ended. The beats add
            // up in the same order as in ParseVoices, so the end never passes the mix.
            const size_t start = sample_at(beat), end = sample_at(beat + note.beats);
            beat += note.beats;
            // Beyond the clip cap both ends are equal, and such notes are skipped.
            if (note.frequency <= 0 || start >= end) continue;
            // Fit the instrument's envelope inside the note so notes never overlap.
            SoundRecipe tone = Sanitized(recipe.voices[v].instrument);
            const float length = static_cast<float>((end - start)) / sample_rate;
            const float edges = tone.attack + tone.decay;
            // An attack of 0.1 and a decay of 0.3 in a 0.2 second note shrink to 0.05 and 0.15,
            // leaving no sustain.
            if (edges > length) {
                tone.attack *= length / edges;
                tone.decay *= length / edges;
            }
            tone.sustain = std::max(0.0f, length - tone.attack - tone.decay);
            tone.frequency = note.frequency;
            // Each note starts afresh: phase, filter, noise, slide and jump time all count from
            // its beginning.
            const std::vector<float> samples = Synthesize(tone, sample_rate);
            // The rendered length is rounded separately from the slot's, so both bounds are
            // checked.
            for (size_t i = 0; i < samples.size() && start + i < end; ++i) {
                mix[start + i] += samples[i];
            }
        }
    }
    // Clipped only after all voices are added: three at 0.5 may meet at 1.5.
    for (float& sample : mix) sample = std::clamp(sample, -1.0f, 1.0f);
    return mix;
}

}  // namespace engine
