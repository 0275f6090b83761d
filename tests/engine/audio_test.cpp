// Audio: what played is recorded, sources keep time by unscaled frames, and the mixer applies
// volume, mute, one-shot scale and looping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// At this rate a frame is one millisecond, and clips and mixer share it, so frame counts in the
// tests translate directly into clip positions.
constexpr int kRate = 1000;
// Clips hold 16-bit samples: a level comes back within half a step of them.
constexpr float kPcmStep = 1.0f / 32767;

// A constant level makes the expected output the same at whatever position the clip is read, so a
// test can check the gain without tracking the phase.
std::shared_ptr<AudioClip> Constant(std::string name, float value, float seconds) {
    return std::make_shared<AudioClip>(
        std::move(name), std::vector<float>(static_cast<size_t>(seconds * kRate), value), kRate);
}

// Returns the largest distance from the expected level. An empty list gives 0, so callers must mix
// at least one frame for the result to mean something.
float WorstError(const std::vector<float>& samples, float expected) {
    float worst = 0;
    for (float sample : samples) worst = std::max(worst, std::abs(sample - expected));
    return worst;
}

class AudioTest : public ::testing::Test {
  protected:
    // Leaves starting the sound to the test, which sets the clip and then calls Play itself.
    AudioSource& MakeSource() {
        auto& source = CreateGameObject("speaker").AddComponent<AudioSource>();
        source.playOnAwake = false;
        return source;
    }
    // The buffer starts at -9, a level no test expects, so a sample that the mixer fails to write
    // stands out. Successive calls continue where the last one stopped: each moves the playing
    // voices on by the given number of frames.
    std::vector<float> Mix(int frames, int channels = 1) {
        std::vector<float> out(static_cast<size_t>(frames) * channels, -9.0f);
        world.GetSystem<AudioSystem>()->MixInto(out.data(), frames, kRate, channels);
        return out;
    }

    World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
};

TEST_F(AudioTest, EveryStartedClipIsRecordedInOrder) {
    AudioSource& source = MakeSource();
    source.clip = Constant("music", 0.1f, 1);
    source.PlayOneShot(Constant("coin", 0.1f, 0.1f));
    source.Play();
    // A null clip is accepted and leaves no entry in the list, as the three names below show.
    source.PlayOneShot(nullptr);
    source.PlayOneShot(Constant("hit", 0.1f, 0.1f), 0.5f);
    EXPECT_EQ(AudioSystem::PlayedClipNames(), (std::vector<std::string>{"coin", "music", "hit"}));
    AudioSystem::ClearPlayed();
    EXPECT_TRUE(AudioSystem::PlayedClipNames().empty());

    // A source on an inactive object does not start the sound, so nothing is recorded either.
    source.gameObject().SetActive(false);
    source.PlayOneShot(Constant("unheard", 0.1f, 0.1f));
    EXPECT_TRUE(AudioSystem::PlayedClipNames().empty());
}

TEST_F(AudioTest, PlayingEndsAfterTheClipLengthOfUnscaledTime) {
    struct Case {
        bool loop;
        float pitch;
        int ticks_playing;  // of 1/8 s, for a clip of 1/2 s; counting stops at 16
    };
    for (const Case& c : {Case{false, 1, 3}, Case{false, 2, 1}, Case{true, 1, 16}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource& source = MakeSource();
        source.clip = Constant("swing", 0.1f, 0.5f);
        source.loop = c.loop;
        source.pitch = c.pitch;
        source.Play();
        Time::timeScale = 0;  // a paused game still hears its sounds end
        int ticks = 0;
        // A tick is counted only if the sound is still playing after it. The clip of 1/2 s lasts
        // four ticks of 1/8 s, and the fourth ends it, which leaves 3. At pitch 2 it lasts two
        // ticks, which leaves 1. The loop does not end and runs into the limit of 16.
        while (source.isPlaying() && ticks < 16) {
            world.Tick(0.125f);
            if (source.isPlaying()) ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks_playing);
        Time::timeScale = 1;
        Destroy(&source.gameObject());
        // Lets a frame pass after Destroy without moving the clock, before the next case makes its
        // own source.
        world.Tick(0);
    }
}

TEST_F(AudioTest, PauseHoldsTheClockAndStopEndsEverySound) {
    AudioSource& source = MakeSource();
    source.clip = Constant("music", 0.1f, 1);
    source.Play();
    source.PlayOneShot(Constant("coin", 0.1f, 1));
    world.Tick(0.25f);
    source.Pause();
    // This quarter second passes while paused and must not count, so the time is still 0.25 here
    // and reaches 0.5 only after the next tick. Quarters are exact in binary, which allows
    // comparing with EXPECT_EQ.
    world.Tick(0.25f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.25f);
    source.UnPause();
    world.Tick(0.25f);
    EXPECT_EQ(source.time(), 0.5f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    // Two sounds were started, the clip and a one-shot, so a count of zero shows that Stop ended
    // both.
    EXPECT_EQ(world.GetSystem<AudioSystem>()->voiceCount(), 0);
}

TEST_F(AudioTest, MixerAppliesVolumeMuteAndOneShotScale) {
    struct Case {
        const char* label;
        float volume;
        bool mute;
        float shot_scale;  // 0: no one-shot
        float expected;
    };
    // The clip's level is 0.8 and the one-shot's 0.4. Half volume gives 0.8 * 0.5 = 0.4, and the
    // one-shot adds 0.4 * 0.5 * 0.5 = 0.1, which makes 0.5. At full volume and scale the sum is
    // 1.2, which the ceiling holds down.
    const std::vector<Case> cases = {
        {"half volume", 0.5f, false, 0, 0.4f},
        {"muted", 1, true, 0, 0},
        {"a one-shot adds, scaled by the source volume too", 0.5f, false, 0.5f, 0.5f},
        {"a sum past full scale is held at the ceiling", 1, false, 1, AudioSystem::kCeiling},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AudioSource& source = MakeSource();
        source.clip = Constant("tone", 0.8f, 1);
        source.volume = c.volume;
        source.mute = c.mute;
        source.Play();
        if (c.shot_scale > 0) source.PlayOneShot(Constant("shot", 0.4f, 1), c.shot_scale);
        EXPECT_LT(WorstError(Mix(64, 2), c.expected), kPcmStep);
        // Ends this case's voices, which would otherwise add to the next case's mix.
        source.Stop();
    }
}

// Many loud voices at once: the master bus keeps every mixed sample under full scale, with no
// flat tops, and a quiet sound after them comes back to its own level once the limiter lets go.
TEST_F(AudioTest, TheMasterBusNeverClipsAndRecoversAfterALoudPassage) {
    // One second of a 50 Hz sine, 20 samples a period. The six voices run in phase, so their sum
    // peaks at 6 * 0.9 = 5.4 and the limiter has to work hard.
    std::vector<float> tone(kRate, 0);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] =
            0.9f * static_cast<float>(std::sin(2 * M_PI * 50 * static_cast<double>(i) / kRate));
    for (int voice = 0; voice < 6; ++voice) {
        AudioSource& source = MakeSource();
        source.clip = std::make_shared<AudioClip>("loud", tone, kRate);
        source.Play();
    }
    const std::vector<float> loud = Mix(kRate, 2);
    float peak = 0;
    int at_full_scale = 0;
    for (float sample : loud) {
        peak = std::max(peak, std::abs(sample));
        if (std::abs(sample) >= 0.999f) ++at_full_scale;
    }
    EXPECT_EQ(at_full_scale, 0);
    // The small allowance is for float rounding at the ceiling.
    EXPECT_LE(peak, AudioSystem::kCeiling + 1e-6f);
    EXPECT_GT(peak, 0.8f) << "limited, not silenced";

    AudioSource& quiet = MakeSource();
    quiet.clip = Constant("quiet", 0.5f, 3);
    quiet.Play();
    // The loud clips were used up by the 1000 frames mixed above. These 2000 frames leave about a
    // third of the quiet clip's 3 seconds, so the 64 checked next are still inside it.
    Mix(2 * kRate);  // the loud voices have ended; the limiter lets go
    EXPECT_LT(WorstError(Mix(64), 0.5f), 0.005f);
}

TEST_F(AudioTest, AFadeReachesAPlayingSoundAtTheEndOfTheFrame) {
    AudioSource& source = MakeSource();
    source.clip = Constant("music", 0.8f, 1);
    source.Play();
    source.volume = 0.25f;
    // The mixer still plays at the old volume here, because the source hands over its changes
    // during the tick. After that the level is 0.8 * 0.25 = 0.2.
    EXPECT_NEAR(Mix(1)[0], 0.8f, kPcmStep);
    world.Tick(1.0f / 60);
    EXPECT_NEAR(Mix(1)[0], 0.2f, kPcmStep);
    source.mute = true;
    world.Tick(1.0f / 60);
    EXPECT_FLOAT_EQ(Mix(1)[0], 0);
}

TEST_F(AudioTest, ANonLoopingVoiceFallsSilentAtItsEndAndALoopWraps) {
    AudioSource& source = MakeSource();
    source.clip = Constant("blip", 0.5f, 0.01f);  // 10 frames
    source.Play();
    // The clip fills samples 0 to 9, so sample 9 is the last that sounds and sample 10 the first
    // silent one.
    const auto once = Mix(15);
    EXPECT_NEAR(once[9], 0.5f, kPcmStep);
    EXPECT_FLOAT_EQ(once[10], 0);
    source.loop = true;
    source.Play();
    // 25 frames cross the end of the 10-frame clip twice, at 10 and at 20, and a gap at either
    // seam would show as an error.
    EXPECT_LT(WorstError(Mix(25), 0.5f), kPcmStep);
}

TEST_F(AudioTest, AClipMadeLaterPlaysSilentUntilItsSamplesAreInThenGoesOnFromThere) {
    AudioSource& source = MakeSource();
    // Promised one second; the maker gives half of it, so the rest is silence.
    int made = 0;
    auto clip = AudioClip::MadeLater(
        "tune", kRate,
        [&made] {
            ++made;
            return std::vector<float>(kRate / 2, 0.5f);
        },
        kRate);
    // The length comes from the promised frame count, so it is known before the samples are made.
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    source.clip = clip;
    source.Play();
    // The voice's position moves on during the silence, so these 400 frames are lost and not
    // played later.
    EXPECT_EQ(WorstError(Mix(400), 0), 0);
    clip->Prepare();
    clip->Prepare();
    // The second Prepare finds the samples already there and does not run the maker again.
    EXPECT_EQ(made, 1);
    EXPECT_LT(WorstError(Mix(100), 0.5f), kPcmStep);  // frames 400 to 500
    // Frames 500 to 900 lie past the half second that was made but within the promised length, so
    // they are silent.
    EXPECT_EQ(WorstError(Mix(400), 0), 0);
}

TEST_F(AudioTest, ClipsMadeLaterArePreparedOneACallInTheOrderTheyWereMade) {
    AudioClip::PrepareWaiting();  // none left over from elsewhere
    std::vector<std::string> made;
    // The maker notes its name when it runs, so the list shows the order in which clips were made
    // and not the order in which they were asked for.
    const auto later = [&made](const char* name) {
        return AudioClip::MadeLater(
            name, 4,
            [&made, name] {
                made.emplace_back(name);
                return std::vector<float>(4, 0.5f);
            },
            kRate);
    };
    auto first = later("first");
    // The returned pointer is dropped at once, so the waiting list must not be what keeps a clip
    // alive.
    later("dropped");  // gone before its turn: skipped, not made
    auto second = later("second");
    EXPECT_TRUE(AudioClip::PrepareNextWaiting());
    EXPECT_TRUE(first->samples());
    EXPECT_FALSE(second->samples());
    // The dropped clip does not use up a call: this second one already makes "second", and the
    // third reports that nothing is left.
    EXPECT_TRUE(AudioClip::PrepareNextWaiting());
    EXPECT_TRUE(second->samples());
    EXPECT_FALSE(AudioClip::PrepareNextWaiting());
    EXPECT_EQ(made, (std::vector<std::string>{"first", "second"}));
}

TEST_F(AudioTest, DisablingASourceSilencesIt) {
    AudioSource& source = MakeSource();
    source.clip = Constant("music", 0.8f, 1);
    source.Play();
    source.set_enabled(false);
    EXPECT_FALSE(source.isPlaying());
    // No tick lies between the disabling and this mix, so the voice has to end at once, unlike a
    // change of volume.
    EXPECT_FLOAT_EQ(Mix(1)[0], 0);
}

TEST_F(AudioTest, PlayOnAwakeStartsTheClipWhenTheSourceComesOn) {
    GameObject& speaker = CreateGameObject("speaker");
    // The object is switched off before the source is added, so the source does not wake until its
    // clip is set.
    speaker.SetActive(false);
    auto& source = speaker.AddComponent<AudioSource>();
    source.clip = Constant("ambience", 0.1f, 1);
    speaker.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(AudioSystem::PlayedClipNames(), (std::vector<std::string>{"ambience"}));
}

TEST_F(AudioTest, DspTimeFollowsUnscaledTimeUntilAMixerRuns) {
    Time::timeScale = 0;
    world.Tick(0.25f);
    EXPECT_DOUBLE_EQ(AudioSettings::dspTime(), 0.25);
    // 500 frames at 1000 a second are 0.5 s. The earlier 0.25 is not added on top, which would
    // give 0.75: once a mixer runs, its frames are the clock.
    Mix(500);
    EXPECT_DOUBLE_EQ(AudioSettings::dspTime(), 0.5);
    Time::timeScale = 1;
}

}  // namespace
}  // namespace engine
