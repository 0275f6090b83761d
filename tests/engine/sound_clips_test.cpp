// Clips synthesised from recipe files: effects, tunes, and faults that name the file.
#include "engine/audio/sound_clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

// Synthesises clips from JSON recipe text at a low sample rate and checks their name, length and
// loudness, then checks that bad recipes and a missing file come back as errors. A clip knows its
// length and frame count before it has samples. Those are made later, by Prepare on the clip
// itself or by PrepareWaiting, so the tests read samples only after one of the two has run.
constexpr int kRate = 8000;

// Gives the loudest sample as a share of full scale. It is 0 for an empty list as well as for
// silence, so a greater-than check on it fails for both.
float Peak(const std::vector<int16_t>& samples) {
    float peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(s / 32767.0f));
    return peak;
}

TEST(SoundClips, AnEffectRecipeGivesAClipOfItsLengthThatIsHeard) {
    const auto result = SynthesizeClip(
        R"({"wave":"square","attack":0.01,"sustain":0.1,"decay":0.09,"frequency":440})",
        "coin.json", kRate);
    // The result wraps a shared pointer, so two things are checked: that the call succeeded and
    // that the pointer it gave is not null.
    ASSERT_TRUE(result && *result.value) << result.error;
    const std::shared_ptr<AudioClip>& clip = *result.value;
    EXPECT_EQ(clip->name, "coin");
    // 0.01 + 0.1 + 0.09 is 0.2 s, or 1600 frames at 8000 a second; rounding may cost one frame.
    EXPECT_NEAR(clip->length(), 0.2f, 1.0f / kRate);
    clip->Prepare();
    ASSERT_TRUE(clip->samples());
    EXPECT_EQ(clip->samples()->size(), static_cast<size_t>(clip->frameCount()));
    EXPECT_GT(Peak(*clip->samples()), 0.1f);
}

TEST(SoundClips, ATuneRecipeLastsItsBeats) {
    // Two beats at 120 bpm: one second.
    const auto result = SynthesizeClip(
        R"({"tempo":120,"voices":[{"instrument":{"wave":"sine","attack":0.01,"decay":0.1},"notes":"C4 E4"}]})",
        "theme.json", kRate);
    ASSERT_TRUE(result && *result.value) << result.error;
    const std::shared_ptr<AudioClip>& clip = *result.value;
    EXPECT_NEAR(clip->length(), 1.0f, 0.01f);
    // Made when a mixer asks for it, at the length it promised.
    EXPECT_FALSE(clip->samples());
    AudioClip::PrepareWaiting();
    ASSERT_TRUE(clip->samples());
    EXPECT_EQ(clip->samples()->size(), static_cast<size_t>(clip->frameCount()));
    EXPECT_GT(Peak(*clip->samples()), 0.05f);
}

TEST(SoundClips, ABadRecipeIsAnErrorNamingTheFile) {
    // The tune that is too long has 64 + 64 beats at 60 a minute, which makes 128 s.
    const struct {
        const char* json;
        const char* fault;
    } cases[] = {
        {R"({"wave":"saw"})", "saw"},
        {R"({"frequency":"high"})", "frequency"},
        {R"({"voices":[{"notes":"C4 Q9"}]})", "Q9"},
        {"not json", ""},
        // Past the limits on the work a file may cause.
        {R"({"sustain":600})", "longer than 10 s"},
        {R"({"tempo":60,"voices":[{"notes":"C4:64 C4:64"}]})", "longer than 120 s"},
        {R"({"voices":[{"notes":"C4"},{"notes":"C4"},{"notes":"C4"},{"notes":"C4"},
            {"notes":"C4"},{"notes":"C4"},{"notes":"C4"},{"notes":"C4"},{"notes":"C4"}]})",
         "9 voices, more than 8"},
    };
    for (const auto& c : cases) {
        const auto result = SynthesizeClip(c.json, "bad.json", kRate);
        EXPECT_FALSE(result) << c.json;
        // Searching backwards from position 0 can match only at the very start, so the file's name
        // has to lead the message.
        EXPECT_EQ(result.error.rfind("bad.json: ", 0), 0u) << result.error;
        EXPECT_NE(result.error.find(c.fault), std::string::npos) << result.error;
    }
}

TEST(SoundClips, AMissingFileIsAnError) {
    const auto result = LoadSoundClip("no/such/sound.json");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("sound.json"), std::string::npos);
}

}  // namespace
}  // namespace engine
