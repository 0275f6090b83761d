// The sound manager: the player's volumes and switches, clips picked by id, music changes
// and the static shortcuts without a manager.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/core/state/contains.h"
#include "game/sound/sound_component.h"
#include "game/sound/sound_manager.h"
#include "game/sound/sound_register.h"
#include "tests/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// Makes a real SoundManager in a ticking world and judges it by its two sources, its clip
// dictionaries and the audio system's list of played clip names. Cases that depend on the stored
// volumes or switches write them before the manager is made, since it starts from them. They then
// call the manager, or change a component or register it follows, and run enough frames for the
// fades to end before reading volumes and mutes. A source's state is often read twice, right after
// a call and again once its fade is over, because the two differ when a change is animated.
constexpr float kFrame = 1.0f / 60;
using Sound = AudioEnums::SoundId;
using Music = AudioEnums::MusicId;

// Every sample has the same level, so a playing clip is heard at whatever position the mixer reads
// it. A silent mix then means muted, at zero volume or not playing, never a quiet passage.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    return std::make_shared<engine::AudioClip>(name, std::vector<float>(44100 * 2, 0.5f));
}

class SoundTest : public ::testing::Test {
  protected:
    // The manager is added outside a BuildScope, so its sources exist when this returns. Settings
    // that it should start from have to be stored before the call.
    SoundManager& MakeManager() {
        return engine::CreateGameObject("Sound").AddComponent<SoundManager>();
    }

    // Ticks whole frames until the summed time reaches the given seconds, so 0.6 is about 36
    // frames and rounding of the float sum can add one.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) world_.Tick(kFrame);
    }

    // Counts starts by clip name, so clips sharing a name are counted together and a clip that is
    // started again counts twice.
    static int Count(const std::string& name) {
        const auto& played = engine::AudioSystem::PlayedClipNames();
        return static_cast<int>(std::count(played.begin(), played.end(), name));
    }

    // What the speakers would get from the mixer now.
    float LoudestSample() {
        // The buffer starts at zero and the largest absolute value is returned, so a result of
        // exactly 0 means nothing at all was mixed in.
        std::vector<float> out(256);
        world_.GetSystem<engine::AudioSystem>()->MixInto(out.data(), 256, 44100);
        float loudest = 0;
        for (float s : out) loudest = std::max(loudest, std::abs(s));
        return loudest;
    }

    // Declared before the world, which takes its path on construction and is destroyed first, so
    // the folder exists for the world's whole life.
    ScratchFolder dir_{"shell_sound"};
    engine::World world_{
        engine::WorldOptions{.seed = 1, .data_dir = dir_.path(), .echo_log = false}};
};

TEST_F(SoundTest, StartsFromTheStoredVolumesAndSwitches) {
    Contains::SetSoundMount(0.4f);
    Contains::SetMusicMount(0.3f);
    Contains::SetIsMusicOn(false);
    SoundManager& manager = MakeManager();
    manager.RegisterMusic({Music::Background, Clip("theme")});
    ASSERT_TRUE(manager._MusicSource && manager._SoundSource) << "sources made at start";
    // The volumes are read after a run and not at once, so a fade towards the stored values has
    // time to end.
    Run(0.6f);
    EXPECT_NEAR(manager._SoundSource->volume, 0.4f, 1e-4);
    EXPECT_NEAR(manager._MusicSource->volume, 0.3f, 1e-4);
    EXPECT_FALSE(manager._SoundSource->mute);
    EXPECT_TRUE(manager._MusicSource->mute);
    manager.PlayMusic(Music::Background, true, false, false);
    Run(1.2f);
    EXPECT_EQ(Count("theme"), 1);
    // The clip has been started, as the count shows, so the silence comes from the mute alone.
    // That is why switching the music on below is heard without another PlayMusic.
    EXPECT_EQ(LoudestSample(), 0) << "music switched off is not heard";
    manager.SetStateMusic(true);
    world_.Tick(kFrame);
    EXPECT_GT(LoudestSample(), 0);
}

TEST_F(SoundTest, AnIdWithSeveralClipsPicksEachAlike) {
    SoundManager& manager = MakeManager();
    for (const char* name : {"a", "b", "c"}) manager.RegisterSound({Sound::Fx_Coin, Clip(name)});
    // Three clips share 600 plays, so an even pick gives each about 200 with a standard deviation
    // near 11.5. The limits of 150 and 250 are more than four deviations away, yet a pick that
    // favours one clip breaks them.
    for (int i = 0; i < 600; ++i) manager.PlaySound(Sound::Fx_Coin);
    for (const char* name : {"a", "b", "c"}) {
        EXPECT_GT(Count(name), 150) << name;
        EXPECT_LT(Count(name), 250) << name;
    }
}

TEST_F(SoundTest, RemovingTheLastClipOfAnIdRemovesTheId) {
    SoundManager& manager = MakeManager();
    const SoundProperties hit{Sound::Fx_Hit_Body, Clip("hit")};
    manager.RegisterSound(hit);
    // The same entry is registered twice on purpose: duplicates are kept, so each needs a removal
    // of its own.
    manager.RegisterSound(hit);
    manager.RemoveSound(hit);
    // This counts the key and not its clips: it stays 1 while one of the two entries is left, and
    // the second removal takes the key away too.
    EXPECT_EQ(manager._SoundDictionary.count(static_cast<int32_t>(Sound::Fx_Hit_Body)), 1u);
    manager.RemoveSound(hit);
    EXPECT_EQ(manager._SoundDictionary.count(static_cast<int32_t>(Sound::Fx_Hit_Body)), 0u);
    // One id has lost its clips and the other never had any; playing either must do nothing.
    manager.PlaySound(Sound::Fx_Hit_Body);
    manager.PlaySound(Sound::Fx_Dead);
    EXPECT_TRUE(engine::AudioSystem::PlayedClipNames().empty());
}

TEST_F(SoundTest, MusicRestartsOnlyWhenAskedAndPlaysAtFullVolume) {
    Contains::SetMusicMount(0.3f);
    SoundManager& manager = MakeManager();
    manager.RegisterMusic({Music::Background, Clip("theme")});
    int starts = 0;
    // Declared after the counter that its listener holds by reference, and kept until that counter
    // is read at the end.
    const engine::Subscription counting = manager.OnMusicStart.AddListener([&] { ++starts; });
    manager.PlayMusic(Music::Background, true, false, true);
    Run(1.2f);
    EXPECT_EQ(Count("theme"), 1);
    EXPECT_TRUE(manager._MusicSource->loop);
    EXPECT_NEAR(manager._MusicSource->volume, 1, 1e-4) << "not the music setting";
    EXPECT_FLOAT_EQ(manager.GetBpm(), 181);
    // A beat lasts 60 / 181, about 0.331 seconds.
    EXPECT_FLOAT_EQ(manager.GetSecPerBeat(), 60.0f / 181);

    // The third argument asks for a restart. Without it, a request for the clip that is already
    // playing starts nothing.
    manager.PlayMusic(Music::Background, true, false, false);
    Run(1.2f);
    EXPECT_EQ(Count("theme"), 1) << "the same clip goes on untouched";

    manager.PlayMusic(Music::Background, true, true, false);
    // The restart is looked at twice: at 0.4 s the old music is still going out and no second
    // start is listed, and by 1.2 s there is one.
    Run(0.4f);
    EXPECT_EQ(Count("theme"), 1) << "the old music fades out first";
    Run(0.8f);
    EXPECT_EQ(Count("theme"), 2);
    // Three calls but two starts: the event follows the clip starting, not the request.
    EXPECT_EQ(starts, 2);
}

TEST_F(SoundTest, AComponentMadeWhileSoundsAreOffStartsMutedAndFollowsTheSettings) {
    Contains::SetIsSoundOn(false);
    Contains::SetSoundMount(0.5f);
    SoundManager& manager = MakeManager();
    engine::GameObject& steps = engine::CreateGameObject("Steps");
    // The source goes on before the component, whose audio_source is already set when it is
    // checked below.
    steps.AddComponent<engine::AudioSource>();
    auto& component = steps.AddComponent<SoundComponent>();
    ASSERT_TRUE(component.audio_source);
    EXPECT_TRUE(component.audio_source->mute);
    EXPECT_FLOAT_EQ(component.audio_source->volume, 0.5f);
    // Nothing here registers the component by hand; adding it was enough to enter the manager's
    // list.
    ASSERT_EQ(manager.sound_component.size(), 1u);
    manager.SetStateSound(true);
    // Not animated, so the new volume is on the component before any frame runs.
    manager.SetVolumeSound(0.2f, false);
    EXPECT_FALSE(component.audio_source->mute);
    EXPECT_FLOAT_EQ(component.audio_source->volume, 0.2f);
    engine::Destroy(&steps);
    // The destroyed object has left the manager's list once the next frame is over, so no later
    // volume change reaches a dead component.
    world_.Tick(kFrame);
    EXPECT_TRUE(manager.sound_component.empty());
}

TEST_F(SoundTest, ComponentsFadeOnGameTimeWhileTheEffectSourceFadesOnRealTime) {
    Contains::SetSoundMount(1);
    SoundManager& manager = MakeManager();
    engine::GameObject& steps = engine::CreateGameObject("Steps");
    steps.AddComponent<engine::AudioSource>();
    auto& component = steps.AddComponent<SoundComponent>();
    Run(0.6f);
    // With the scale at 0 the frames still pass in real time but add no game time, which separates
    // the two kinds of fade.
    engine::Time::timeScale = 0;
    manager.SetVolumeSound(0.2f, true);
    Run(0.6f);
    // The scale is static and would outlast this case. No frame runs between here and the two
    // checks, so they still see the volumes of the stopped time.
    engine::Time::timeScale = 1;
    EXPECT_NEAR(manager._SoundSource->volume, 0.2f, 1e-4);
    EXPECT_NEAR(component.audio_source->volume, 1, 1e-4) << "a stopped game holds its fades";
    Run(0.6f);
    EXPECT_NEAR(component.audio_source->volume, 0.2f, 1e-4);
}

// Switching sounds or music on or off, animated or at once: the state right after the call
// and once the fades are over.
struct SwitchCase {
    const char* name;
    // The four switches share this signature, whose argument says whether the change is animated.
    void (SoundManager::*op)(bool);
    // Chooses the source to check. Components are checked only when this is false, as they follow
    // the sound switch and not the music one.
    bool music;
    bool animated;
    // The source's mute right after the call and after the fade. Components do not wait for the
    // fade and take the second value at once.
    bool muteAtOnce, muteAfter;
    // Also tells the direction of the case: above 0 is an enable, 0 a disable.
    float volumeAfter;
};

class SoundSwitchTest : public SoundTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SoundSwitchTest, SwitchesMuteAndVolumeInTheirOrder) {
    const SwitchCase& c = GetParam();
    Contains::SetSoundMount(0.5f);
    Contains::SetMusicMount(0.5f);
    SoundManager& manager = MakeManager();
    engine::GameObject& steps = engine::CreateGameObject("Steps");
    steps.AddComponent<engine::AudioSource>();
    auto& component = steps.AddComponent<SoundComponent>();
    Run(0.6f);
    engine::AudioSource& source = c.music ? *manager._MusicSource : *manager._SoundSource;
    // Switched on before a disable, off before an enable.
    const bool enabling = c.volumeAfter > 0;
    // Starts from the opposite of the expected end, so a call that does nothing fails.
    source.mute = enabling;
    component.SetMute(enabling);
    (manager.*c.op)(c.animated);
    // A faded disable leaves the source unmuted here, or its fade could not be heard, and mutes it
    // at the end. An enable unmutes first for the same reason.
    EXPECT_EQ(source.mute, c.muteAtOnce);
    if (!c.music) {
        EXPECT_EQ(component.audio_source->mute, c.muteAfter) << "components at once";
    }
    Run(0.6f);
    EXPECT_EQ(source.mute, c.muteAfter);
    EXPECT_NEAR(source.volume, c.volumeAfter, 1e-4);
    if (!c.music) {
        EXPECT_NEAR(component.audio_source->volume, c.volumeAfter, 1e-4);
    }
}

// Each switch runs both ways. DisableSoundFaded, for one, starts unmuted, is still unmuted after
// the call, and is muted at volume 0 after 0.6 s. The enables end at 1, not at the stored 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundSwitchTest,
    ::testing::Values(
        SwitchCase{"DisableSoundFaded", &SoundManager::DisableSound, false, true, false, true, 0},
        SwitchCase{"DisableSoundAtOnce", &SoundManager::DisableSound, false, false, true, true, 0},
        SwitchCase{"EnableSoundFaded", &SoundManager::EnableSound, false, true, false, false, 1},
        SwitchCase{"EnableSoundAtOnce", &SoundManager::EnableSound, false, false, false, false, 1},
        SwitchCase{"DisableMusicFaded", &SoundManager::DisableMusic, true, true, false, true, 0},
        SwitchCase{"DisableMusicAtOnce", &SoundManager::DisableMusic, true, false, true, true, 0},
        SwitchCase{"EnableMusicFaded", &SoundManager::EnableMusic, true, true, false, false, 1},
        SwitchCase{"EnableMusicAtOnce", &SoundManager::EnableMusic, true, false, false, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundTest, SwitchingMusicBackOnDuringItsFadeOutKeepsItOn) {
    SoundManager& manager = MakeManager();
    Run(0.6f);
    manager.DisableMusic(true);
    // Short enough to leave the fade-out under way. The mute waiting at its end must be dropped by
    // the enable, or it would silence the music during the run that follows.
    Run(0.2f);
    manager.EnableMusic(true);
    Run(0.6f);
    EXPECT_FALSE(manager._MusicSource->mute);
    EXPECT_NEAR(manager._MusicSource->volume, 1, 1e-4);
}

TEST_F(SoundTest, StopMusicFadesOutThenStops) {
    SoundManager& manager = MakeManager();
    manager.RegisterMusic({Music::Background, Clip("theme")});
    manager.PlayMusic(Music::Background, true, false, false);
    Run(1.2f);
    ASSERT_TRUE(manager._MusicSource->isPlaying());
    manager.StopMusic();
    // The checks at 0.3 s and 0.6 s bracket the end of the fade; the source has to keep playing
    // until then.
    Run(0.3f);
    EXPECT_TRUE(manager._MusicSource->isPlaying()) << "still fading";
    Run(0.3f);
    EXPECT_FALSE(manager._MusicSource->isPlaying());
}

TEST_F(SoundTest, ARegisterOffersItsClipsWhileEnabled) {
    SoundManager& manager = MakeManager();
    engine::GameObject& holder = engine::CreateGameObject("Register");
    {
        // The scope holds back the register's start until its lists are filled. When it closes,
        // the manager already has both clips.
        engine::World::BuildScope scope(world_);
        auto& reg = holder.AddComponent<SoundRegister>();
        reg.soundItems = {{Sound::Fx_Merge, Clip("merge")}};
        reg.musicItems = {{Music::Background, Clip("theme")}};
        reg.IsAutomaticClear = true;
    }
    EXPECT_EQ(manager._SoundDictionary.size(), 1u);
    EXPECT_EQ(manager._MusicDictionary.size(), 1u);
    // Disabling withdraws the clips at once, with no frame in between.
    holder.SetActive(false);
    EXPECT_TRUE(manager._SoundDictionary.empty());
    EXPECT_TRUE(manager._MusicDictionary.empty());
}

TEST_F(SoundTest, ShortcutsDoNothingWithoutAManager) {
    SoundManagerExtension::PlayAudioSound(Sound::Fx_Touch_Button);
    SoundManagerExtension::PlayAudioMusic(Music::Background, true, true, true);
    SoundManagerExtension::SetVolumeSound(0.5f, true);
    SoundManagerExtension::SetVolumeMusic(0.5f, false);
    SoundManagerExtension::SetStateSound(false);
    SoundManagerExtension::SetStateMusic(false);
    // A null component is passed as well, which must be harmless when there is no manager.
    SoundManagerExtension::RegisterSoundComponent(nullptr);
    SoundManagerExtension::RemoveSoundComponent(nullptr);
    world_.Tick(kFrame);
    // The shortcuts must not create a manager as a side effect either.
    EXPECT_EQ(SoundManager::InstanceAwake(), nullptr);
    EXPECT_TRUE(engine::AudioSystem::PlayedClipNames().empty());
}

TEST_F(SoundTest, APauseQuietsBothSourcesAndAResumeRestoresTheSettings) {
    // Two different volumes, so a resume that mixed up the sources would show.
    Contains::SetSoundMount(0.6f);
    Contains::SetMusicMount(0.8f);
    SoundManager& manager = MakeManager();
    Run(0.6f);
    // Called directly in place of a real pause. It fades both sources to 0 but leaves the stored
    // settings alone, which is what the resume fades back to.
    manager.OnApplicationPause(true);
    Run(0.6f);
    EXPECT_NEAR(manager._SoundSource->volume, 0, 1e-4);
    EXPECT_NEAR(manager._MusicSource->volume, 0, 1e-4);
    manager.OnApplicationPause(false);
    Run(0.6f);
    EXPECT_NEAR(manager._SoundSource->volume, 0.6f, 1e-4);
    EXPECT_NEAR(manager._MusicSource->volume, 0.8f, 1e-4);
}

}  // namespace
