// The settings dialog on its own layout over a data folder of its own: each control stores its
// value and applies it to the sound manager at once, a new run over the same folder shows what
// was stored, and the social buttons only log their fixed address where there is no window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/player_prefs.h"
#include "game/art/art_library.h"
#include "game/core/flow/app_manager.h"
#include "game/core/state/contains.h"
#include "game/kit/dialogs/dialog.h"
#include "game/kit/ui_build.h"
#include "game/scenes/dialogs_layout.h"
#include "game/sound/sound_manager.h"
#include "game/sound/sound_manager_layout.h"
#include "game/ui/settings/settings.h"
#include "game/ui/settings/settings_describe.h"
#include "tests/game/game_state_fixture.h"

namespace fs = std::filesystem;

namespace {

// One channel's control, stored value, mark, slider and the sound manager's source.
struct Channel {
    // Names the test case and is also part of the keys looked up in the settings dump, so it has
    // to match their spelling: "Sound" gives IsSoundOn and SoundMount.
    const char* name;
    void (Settings::*mute)();
    bool (*is_on)();
    float (*volume)();
    // Pointers to members, not to objects, because each Start builds a new dialog and sound
    // manager. The table stays valid and is applied to whichever ones are alive.
    engine::Ref<engine::GameObject> Settings::*mark;
    engine::Ref<engine::Slider> Settings::*slider;
    engine::Ref<engine::AudioSource> SoundManager::*source;
};

// Each channel pairs its own handler, stored values, mark, slider and source. Entries are filled
// by position, so their order must follow the struct's fields.
const Channel kChannels[] = {
    {"Sound", &Settings::InteractMuteSound, Contains::IsSoundOn, Contains::SoundMount,
     &Settings::transform_check_sound, &Settings::slider_sound, &SoundManager::_SoundSource},
    {"Music", &Settings::InteractMuteMusic, Contains::IsMusicOn, Contains::MusicMount,
     &Settings::transform_check_music, &Settings::slider_music, &SoundManager::_MusicSource},
};

class SettingsTest : public GameStateTest, public testing::WithParamInterface<Channel> {
  protected:
    // The content is loaded before Start because the dialog is built from it. Tests that change
    // the game settings afterwards call Start again to have them taken up.
    void SetUp() override {
        ASSERT_EQ(ArtLibrary::Load(BRINDLEMOOR_CONTENT_DIR).error, "");
        ASSERT_EQ(AppManager::LoadGameData(BRINDLEMOOR_CONTENT_DIR "/data").error, "");
        Start();
    }
    void TearDown() override { world_.reset(); }

    // A run of the game over the test's folder, with the dialog open.
    void Start() {
        // The old world must be gone before the next one is made. The assignment alone would
        // construct the new world while the old one still lived, with both over the same folder.
        world_.reset();
        // Each run gets the same folder, so what one run stores is there for the next one within a
        // test.
        world_ = std::make_unique<engine::World>(
            engine::WorldOptions{.seed = 1, .data_dir = folder_.path(), .echo_log = false});
        {
            engine::World::BuildScope scope(*world_);
            BuildSoundManager();
            BuildDialogs(UIBuild::MakeCanvas("Canvas", nullptr, 0).transform());
        }
        // One frame passes before the dialog opens and one after, so the tests look at a dialog
        // that has been through a frame while open.
        world_->Tick(1.0f / 60);
        DialogExtension::EnableDialog(DialogEnum::DialogId::Setting);
        world_->Tick(1.0f / 60);
    }
    // Looks the dialog up afresh on each call, so it is right after Start has replaced the world.
    // A reference taken before Start must not be used after it.
    Settings& Dialog() const {
        return *dynamic_cast<Settings*>(Dialog::Instance->Find(DialogEnum::DialogId::Setting));
    }
    engine::AudioSource& Source(const Channel& c) const {
        return *(SoundManager::Instance.get()->*c.source).get();
    }
    // The mark stands for "off": it is shown while the channel is muted and hidden while it
    // sounds.
    bool MarkShown(const Channel& c) const { return (Dialog().*c.mark)->activeSelf(); }
    engine::Slider& Slider(const Channel& c) const { return *(Dialog().*c.slider).get(); }

    ScratchFolder folder_{"settings"};
    std::unique_ptr<engine::World> world_;
};

TEST_P(SettingsTest, TheSwitchStoresShowsItsMarkAndMutesThenTurnsBackOn) {
    const Channel& c = GetParam();
    // A fresh folder must begin with the channel on, or the two presses below would be checked the
    // wrong way round.
    ASSERT_TRUE(c.is_on());
    EXPECT_FALSE(MarkShown(c));

    (Dialog().*c.mute)();
    EXPECT_FALSE(c.is_on());
    EXPECT_TRUE(MarkShown(c));
    // The stored value and the source are checked apart, since storing the switch alone would not
    // silence anything.
    EXPECT_TRUE(Source(c).mute);

    (Dialog().*c.mute)();
    EXPECT_TRUE(c.is_on());
    EXPECT_FALSE(MarkShown(c));
    EXPECT_FALSE(Source(c).mute);
}

TEST_P(SettingsTest, EveryValueTheSliderPassesIsStoredAndAppliedAtOnce) {
    const Channel& c = GetParam();
    // The values go down, reach silence and rise again. No frame is ticked between setting and
    // checking, so the change has to be applied within set_value itself.
    for (float value : {0.8f, 0.35f, 0.0f, 0.6f}) {
        Slider(c).set_value(value);
        EXPECT_FLOAT_EQ(c.volume(), value);
        EXPECT_FLOAT_EQ(Source(c).volume, value);  // no fade
    }
}

TEST_P(SettingsTest, ANewRunOverTheSameFolderShowsWhatWasStored) {
    const Channel& c = GetParam();
    (Dialog().*c.mute)();
    // Moving the slider while muted must not switch the channel back on. Switch and volume are
    // kept apart, so the next run shows both the mark and 0.4.
    Slider(c).set_value(0.4f);
    Start();

    EXPECT_FALSE(c.is_on());
    EXPECT_TRUE(MarkShown(c));
    EXPECT_FLOAT_EQ(Slider(c).value(), 0.4f);
    const engine::json::Document dump = DescribeSettings();
    EXPECT_EQ(dump[std::string("Is") + c.name + "On"], false);
    EXPECT_FLOAT_EQ(dump[std::string(c.name) + "Mount"].get<float>(), 0.4f);
    // The mark's key is in lower case, so it cannot be built from the name. The name is compared
    // as a std::string because == on two char pointers would compare addresses.
    EXPECT_EQ(dump[std::string(c.name == std::string("Sound") ? "sound" : "music") + "_mark"],
              true);
}

// Names the cases Sound and Music in the test report instead of giving them numbers. Such names
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Channels, SettingsTest, testing::ValuesIn(kChannels),
                         [](const auto& info) { return std::string(info.param.name); });

// Shares the setup but is run with TEST_F, so these tests have no channel and must not call
// GetParam.
class SettingsPageTest : public SettingsTest {};

// The shipped settings name no page: neither social button shows.
TEST_F(SettingsPageTest, SocialButtonsHideWithoutAnAddress) {
    // The test rests on the shipped data naming no page. If an address were added there, it would
    // stop here and say so.
    ASSERT_TRUE(AppManager::Data().settings.link_facebook_fanPage.empty());
    ASSERT_TRUE(AppManager::Data().settings.link_twitter_fanPage.empty());
    for (const char* name : {"InteractFacebook", "InteractTwitter"}) {
        const engine::GameObject* button = engine::Find(name);
        // A button that is not found and one that is found but inactive both count as hidden.
        EXPECT_TRUE(!button || !button->activeInHierarchy()) << name;
    }
}

// Each button shows as soon as its own page is configured.
TEST_F(SettingsPageTest, ASocialButtonShowsWithItsAddress) {
    game_state.data->settings.link_twitter_fanPage = "https://brindlemoor.test/news";
    // SetUp has already opened a dialog without the address, so a new run is needed for the button
    // to appear.
    Start();
    const engine::GameObject* twitter = engine::Find("InteractTwitter");
    ASSERT_NE(twitter, nullptr);
    EXPECT_TRUE(twitter->activeInHierarchy());
    const engine::GameObject* facebook = engine::Find("InteractFacebook");
    EXPECT_TRUE(!facebook || !facebook->activeInHierarchy());
}

TEST_F(SettingsPageTest, SocialButtonsOnlyLogTheirOwnAddressWithoutAWindow) {
    GameSettings& links = game_state.data->settings;
    // The two addresses differ, so if both buttons led to the same page, one of the expected log
    // lines would be missing.
    links.link_facebook_fanPage = "https://brindlemoor.test/fans";
    links.link_twitter_fanPage = "https://brindlemoor.test/news";
    Start();
    Dialog().InteractFacebook();
    Dialog().InteractTwitter();
    const auto& lines = engine::LogBuffer::Lines();
    for (const std::string& link : {links.link_facebook_fanPage, links.link_twitter_fanPage})
        EXPECT_NE(
            std::find(lines.begin(), lines.end(), "OpenURL: " + link + " (not opened: no window)"),
            lines.end())
            << link;
}

TEST_F(SettingsPageTest, AnAddressThatIsNotAPlainWebPageIsRefused) {
    // The address is put straight into the open dialog, past the loaded settings, so it has to be
    // checked when the button is pressed.
    Dialog().link_facebook_fanPage = "file:///etc/passwd";
    Dialog().InteractFacebook();
    const auto& lines = engine::LogBuffer::Lines();
    // The refusal must not repeat the address, so no log line may contain any of it.
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& line) { return line.find("passwd") != std::string::npos; }),
              0);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "OpenURL: refused an address that is not a plain http or https one"),
              lines.end());
}

TEST_F(SettingsPageTest, TheAutomaticBossCallIsOffUntilSwitchedOnAndKeptForTheNextRun) {
    EXPECT_FALSE(Contains::IsAutoBossOn());
    EXPECT_TRUE(Dialog().transform_check_auto_boss->activeSelf()) << "off shows the off mark";
    Dialog().InteractAutoBoss();
    EXPECT_TRUE(Contains::IsAutoBossOn());
    EXPECT_FALSE(Dialog().transform_check_auto_boss->activeSelf());
    // The new run reads the switch from the folder, so both the stored value and the hidden mark
    // have to survive it.
    Start();
    EXPECT_TRUE(Contains::IsAutoBossOn());
    EXPECT_FALSE(Dialog().transform_check_auto_boss->activeSelf());
    const engine::json::Document dump = DescribeSettings();
    EXPECT_EQ(dump["auto_boss"], true);
    EXPECT_EQ(dump["auto_boss_mark"], false);
    // Switched off again after the restart, to show that a value loaded from the folder can still
    // be changed.
    Dialog().InteractAutoBoss();
    EXPECT_FALSE(Contains::IsAutoBossOn());
}

TEST_F(SettingsPageTest, TheVersionLabelNamesTheApplicationsVersion) {
    // Compared with the build's own constant, so a new version number needs no change here.
    EXPECT_EQ(Dialog().label_version->text, std::string("Version ") + BRINDLEMOOR_VERSION);
}

}  // namespace
