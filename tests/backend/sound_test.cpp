// Sound on the backend side: the audio callback that hands the device silence or the world's mix.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/backend/sdl/sdl_audio.h"
#include "engine/core/world.h"

namespace engine {
namespace {

constexpr int kRate = 8000;

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

class AudioCallbackTest : public ::testing::Test {
  protected:
    // The callback's stream: stereo 32-bit floats, filled with garbage first.
    std::vector<float> Fill(AudioSystem* mixer, int frames) {
        std::vector<float> out(static_cast<size_t>(frames) * 2, -7.0f);
        SdlAudio::Fill(mixer, reinterpret_cast<uint8_t*>(out.data()),
                       static_cast<int>(out.size() * sizeof(float)), kRate, 2);
        return out;
    }

    World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
};

TEST_F(AudioCallbackTest, WithoutVoicesOrMixerTheDeviceGetsSilence) {
    for (AudioSystem* mixer :
         {static_cast<AudioSystem*>(nullptr), world.GetSystem<AudioSystem>()}) {
        const auto out = Fill(mixer, 256);
        EXPECT_EQ(Peak(out), 0.0f);
    }
}

TEST_F(AudioCallbackTest, APlayingSourceReachesBothChannelsAtItsVolume) {
    auto& source = CreateGameObject("speaker").AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.clip = std::make_shared<AudioClip>("tone", std::vector<float>(kRate, 0.5f), kRate);
    source.volume = 0.5f;
    source.Play();
    world.Tick(1.0f / 60);
    const auto out = Fill(world.GetSystem<AudioSystem>(), 64);
    EXPECT_NEAR(out[0], 0.25f, 1e-4f);
    EXPECT_NEAR(out[1], 0.25f, 1e-4f);
    EXPECT_NEAR(out.back(), 0.25f, 1e-4f);

    source.mute = true;
    world.Tick(1.0f / 60);
    EXPECT_EQ(Peak(Fill(world.GetSystem<AudioSystem>(), 64)), 0.0f);
}

// Looking for a sound card, found or not, prints nothing of the sound library's own: the game
// says in one line of its log when there is none. Native only: ALSA's messages are the desktop's
// sound library's, and node has no sound device to open.
TEST(SoundDeviceTest, NativeOnlyOpeningItLeavesNoLibraryNoiseOnTheTerminal) {
    testing::internal::CaptureStderr();
    { SdlAudio audio(nullptr); }
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
}

}  // namespace
}  // namespace engine
