// Tests of the sound synthesiser: clip length, level, pitch, determinism and the note syntax.
// Frequencies are checked by counting zero crossings, not by trusting the formula.
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/json/record.h"

namespace engine {
namespace {

// Renders sound and music recipes to sample vectors and checks what comes out rather than how it
// was made. Two helpers do the measuring: one finds the loudest sample in a range, the other
// counts cycles, so level, silence and pitch are read from the clip itself. The recipe checkers
// are tested beside the renderers, with an empty message meaning that a recipe is accepted. The
// later tests cover the note syntax, the length and voice limits, and recipes read from JSON.
// Rendering is repeated in several tests because equal input must give equal samples.
constexpr int kRate = 44100;

// Covers the half-open range from `from` up to `to`, cut to the clip's end, so the default looks
// at the whole clip. An empty range gives 0, the same as silence, so a test for silence needs a
// size check too.
float Peak(const std::vector<float>& samples, size_t from = 0, size_t to = SIZE_MAX) {
    float peak = 0;
    for (size_t i = from; i < std::min(to, samples.size()); ++i) {
        peak = std::max(peak, std::abs(samples[i]));
    }
    return peak;
}

// Counts each step from below zero to zero or above, which happens once per cycle of a plain tone.
// `to` is not cut to the clip's size, so callers must keep it within. A tone that starts at zero
// has no negative sample before its first rise, so the count can be one short.
int RisingCrossings(const std::vector<float>& samples, size_t from, size_t to) {
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) crossings += samples[i - 1] < 0 && samples[i] >= 0;
    return crossings;
}

TEST(Synth, EveryWaveGivesAClipOfTheRecipesLength) {
    for (const char* wave : {"square", "sawtooth", "sine", "triangle", "noise"}) {
        SoundRecipe recipe;
        recipe.wave = wave;
        recipe.attack = 0.01f;
        recipe.sustain = 0.05f;
        recipe.decay = 0.1f;
        recipe.punch = 0.5f;
        recipe.frequency_slide = -1;
        recipe.vibrato_depth = 1;
        recipe.vibrato_speed = 6;
        recipe.volume = 1;
        recipe.lowpass = 0.6f;
        EXPECT_EQ(CheckSoundRecipe(recipe), "");
        const std::vector<float> samples = Synthesize(recipe, kRate);
        // 0.01 + 0.05 + 0.1 s is 0.16 s, or 7056 samples at 44100. The assertion also guards the
        // call to back() below.
        ASSERT_EQ(samples.size(), static_cast<size_t>(std::lround(0.16 * kRate))) << wave;
        EXPECT_GT(Peak(samples), 0.3f) << wave;
        EXPECT_LE(Peak(samples), 1.0f) << wave;
        // A second run must match sample for sample, noise included, so no state may carry over
        // between calls.
        EXPECT_EQ(samples, Synthesize(recipe, kRate)) << wave;
        EXPECT_LT(std::abs(samples.back()), 0.01f) << wave << " should fade out";
    }
}

TEST(Synth, PitchFollowsFrequencyAndSlide) {
    SoundRecipe recipe;
    recipe.wave = "sine";
    recipe.frequency = 441;
    recipe.sustain = 1;
    recipe.decay = 0;
    const std::vector<float> steady = Synthesize(recipe, kRate);
    EXPECT_NEAR(RisingCrossings(steady, 0, steady.size()), 441, 1);

    recipe.frequency = 200;
    recipe.frequency_slide = 1;  // one octave up over the second
    const std::vector<float> sliding = Synthesize(recipe, kRate);
    const size_t tenth = kRate / 10;
    const int start = RisingCrossings(sliding, 0, tenth);
    const int end = RisingCrossings(sliding, sliding.size() - tenth, sliding.size());
    // Each window is 0.1 s long, so their middles lie 0.9 s apart, and at one octave a second the
    // ratio is 2^0.9, about 1.87. The windows hold only some 21 and 39 crossings, so a miscount of
    // one shifts the ratio noticeably; hence the wide tolerance.
    EXPECT_NEAR(static_cast<float>(end) / start, std::exp2(0.9f), 0.15f);  // 0.05 s to 0.95 s

    // The recipe is reused, so the slide must go back to 0 or it would bend the two halves counted
    // below.
    recipe.frequency_slide = 0;
    recipe.jump = 12;  // an octave up from the middle on
    recipe.jump_time = 0.5f;
    const std::vector<float> jumping = Synthesize(recipe, kRate);
    // 200 Hz for half a second is 100 cycles; twelve semitones up it is 400 Hz and 200 cycles.
    EXPECT_NEAR(RisingCrossings(jumping, 0, kRate / 2), 100, 1);
    EXPECT_NEAR(RisingCrossings(jumping, kRate / 2, kRate), 200, 1);
}

TEST(Synth, NoiseDependsOnlyOnItsSeed) {
    SoundRecipe recipe;
    recipe.wave = "noise";
    const std::vector<float> first = Synthesize(recipe, kRate);
    recipe.seed = 2;
    EXPECT_NE(first, Synthesize(recipe, kRate));
    // Matches the first clip, which was rendered without setting a seed, so 1 has to stay the
    // default.
    recipe.seed = 1;
    EXPECT_EQ(first, Synthesize(recipe, kRate));
}

TEST(Synth, BadRecipesAreReportedAndStillPlaySafely) {
    SoundRecipe unknown;
    unknown.wave = "saw";
    EXPECT_EQ(CheckSoundRecipe(unknown), "unknown wave 'saw'");
    const std::vector<float> silent = Synthesize(unknown, kRate);
    // An unknown wave still gives a clip of the default length, 0.3 s, but a silent one.
    EXPECT_EQ(silent.size(), static_cast<size_t>(std::lround(0.3 * kRate)));
    EXPECT_EQ(Peak(silent), 0.0f);

    SoundRecipe wild;
    wild.attack = -1;
    wild.sustain = NAN;
    wild.decay = 1e9f;
    wild.frequency = INFINITY;
    wild.volume = 50;
    wild.punch = 1e9f;
    EXPECT_NE(CheckSoundRecipe(wild), "");
    // The low rate keeps the clip small, since the huge decay stretches it to the longest length
    // allowed.
    const std::vector<float> samples = Synthesize(wild, 100);
    EXPECT_EQ(samples.size(), static_cast<size_t>(kMaxClipSeconds * 100));
    EXPECT_LE(Peak(samples), 1.0f);
    EXPECT_TRUE(Synthesize(SoundRecipe{}, 0).empty());
}

TEST(Synth, ParsesNotes) {
    const Result<std::vector<Note>> parsed = ParseNotes(" A4 C4:2\tr:0.5 F#3 Bb2 ");
    ASSERT_TRUE(parsed) << parsed.error;
    const std::vector<Note>& notes = *parsed.value;
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_FLOAT_EQ(notes[0].frequency, 440);
    // C4 lies nine semitones below A4: 440 × 2^(-9/12) is about 261.63.
    EXPECT_NEAR(notes[1].frequency, 261.63f, 0.01f);
    EXPECT_FLOAT_EQ(notes[1].beats, 2);
    EXPECT_EQ(notes[2].frequency, 0);
    EXPECT_FLOAT_EQ(notes[2].beats, 0.5f);
    EXPECT_NEAR(notes[3].frequency, 185.00f, 0.01f);
    EXPECT_NEAR(notes[4].frequency, 116.54f, 0.01f);

    for (const std::string bad :
         {"H4", "C9", "C", "C#", "c4", "C4:0", "C4:x", "C4:", "r:-1", "C44"}) {
        // The bad note follows a good one: the whole text is refused, and the message quotes just
        // the faulty note.
        const Result<std::vector<Note>> refused = ParseNotes("A4 " + bad);
        EXPECT_FALSE(refused.value) << bad;
        EXPECT_EQ(refused.error, "bad note '" + bad + "'");
    }
}

TEST(Synth, MusicLastsItsLongestVoiceAndRestsAreSilent) {
    MusicRecipe music;
    music.tempo = 120;  // half a second per beat
    SoundRecipe lead;
    lead.attack = 0.01f;
    lead.decay = 0.05f;
    SoundRecipe bass = lead;
    bass.wave = "triangle";
    music.voices = {{lead, "C4 E4 G4 r"}, {bass, "C2:2"}};
    EXPECT_EQ(CheckMusicRecipe(music), "");
    const std::vector<float> samples = SynthesizeMusic(music, kRate);
    // The lead has four beats of half a second, so 2 s; the bass ends after 1 s and must not
    // shorten the clip.
    ASSERT_EQ(samples.size(), static_cast<size_t>(2 * kRate));
    EXPECT_GT(Peak(samples, 0, kRate / 2), 0.3f);
    EXPECT_LE(Peak(samples), 1.0f);
    // The lead's rest starts at 1.5 s, when the bass is already over, so nothing may sound from
    // there on.
    EXPECT_EQ(Peak(samples, 3 * kRate / 2), 0.0f);
    EXPECT_EQ(samples, SynthesizeMusic(music, kRate));

    music.voices.push_back({lead, "C4 Q4"});
    EXPECT_EQ(CheckMusicRecipe(music), "voice 3: bad note 'Q4'");
    // The faulty voice adds nothing, not even its valid C4, while the other two play on unchanged.
    EXPECT_EQ(SynthesizeMusic(music, kRate), samples);
}

TEST(Synth, RecipesPastTheLimitsAreRefusedAndThoseAtThemPlay) {
    SoundRecipe effect;
    effect.decay = 0.25f;
    effect.sustain = kMaxEffectSeconds - effect.decay;
    EXPECT_EQ(CheckSoundRecipe(effect), "");
    effect.sustain += 0.5f;
    EXPECT_EQ(CheckSoundRecipe(effect), "lasts 10.5 s, longer than 10 s");

    const struct {
        float tempo;
        size_t voices;
        const char* notes;
        const char* fault;
    } cases[] = {
        {60, 1, "C4:60 r:60", ""},  // one beat a second: exactly the longest tune
        {60, 1, "C4:60 r:60 C4", "voice 1: lasts 121 s, longer than 120 s"},
        {0.5f, 1, "C4:2", ""},  // a tempo below 1 plays at 1, and is measured so
        {0.5f, 1, "C4:3", "voice 1: lasts 180 s, longer than 120 s"},
        {120, kMaxVoices, "C4", ""},
        {120, kMaxVoices + 1, "C4", "9 voices, more than 8"},
    };
    // Beats × 60 / tempo gives the seconds: 121 beats at 60 make 121 s, and 3 beats at the floor
    // of 1 make 180 s.
    for (const auto& c : cases) {
        MusicRecipe music;
        music.tempo = c.tempo;
        music.voices.assign(c.voices, MusicVoice{SoundRecipe{}, c.notes});
        EXPECT_EQ(CheckMusicRecipe(music), c.fault) << c.tempo << " " << c.notes;
    }
}

TEST(Synth, ShippedRecipesReadAndSound) {
    for (const char* name : {"hit.json", "coin.json"}) {
        std::ifstream file(std::string(BRINDLEMOOR_CONTENT_DIR) + "/sound/" + name);
        std::stringstream text;
        text << file.rdbuf();
        const json::Result<SoundRecipe> recipe = json::Parse<SoundRecipe>(text.str());
        ASSERT_TRUE(recipe.value) << name << ": " << recipe.error;
        EXPECT_EQ(CheckSoundRecipe(*recipe.value), "") << name;
        EXPECT_GT(Peak(Synthesize(*recipe.value)), 0.1f) << name;
    }
}

TEST(Synth, MusicRecipeReadsFromJson) {
    const json::Result<MusicRecipe> music = json::Parse<MusicRecipe>(
        R"({"tempo":90,"looped":false,"voices":[{"instrument":{"wave":"sine"},"notes":"A4 r"}]})");
    ASSERT_TRUE(music.value) << music.error;
    EXPECT_FLOAT_EQ(music.value->tempo, 90);
    EXPECT_FALSE(music.value->looped);
    ASSERT_EQ(music.value->voices.size(), 1u);
    EXPECT_EQ(music.value->voices[0].instrument.wave, "sine");
    // 2 × 60 / 90 is 1.333 s, which at 1000 samples a second leaves 1333 whole samples.
    EXPECT_EQ(SynthesizeMusic(*music.value, 1000).size(), 1333u);  // two beats at 90 bpm
}

}  // namespace
}  // namespace engine
