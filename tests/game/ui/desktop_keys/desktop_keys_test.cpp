// Where F12 puts the next screenshot: the first free number, so none is ever written over; and
// which keys work while a full-screen advertisement shows.
#include "game/ui/desktop_keys/desktop_keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/storage/player_prefs.h"
#include "game/art/art_library.h"
#include "game/core/state/contains.h"
#include "game/kit/dialogs/dialog.h"
#include "game/kit/dialogs/dialog_base.h"
#include "game/kit/ui_build.h"
#include "game/ui/desktop_keys/desktop_keys_layout.h"
#include "tests/game/ads/fake_ad_service.h"
#include "tests/game/bound_preferences.h"
#include "tests/game/game_state_fixture.h"
#include "tests/scratch_folder.h"

namespace {

// Checks the path offered for the next screenshot, and what each key does with and without a
// full-screen advertisement. The first part needs only a scratch folder with some files in it. The
// second builds a small scene with a dialog, a tab button and the keys, injects a press and
// compares the state before and after it. The world is built anew for each press, so a pause or an
// open dialog does not carry over to the next one.
struct Taken {
    const char* name;
    std::vector<const char*> files;  // already in screenshots/
    // The file name alone; the test puts the folder in front.
    const char* next;
};

class NextScreenshot : public testing::TestWithParam<Taken> {
  protected:
    ScratchFolder data_{"desktop_keys"};
};

TEST_P(NextScreenshot, IsTheFirstFreeNumber) {
    const Taken& c = GetParam();
    std::filesystem::create_directories(data_ / "screenshots");
    // Each stream is a temporary that closes at the end of its statement, so the files are on disk
    // before the path is asked for.
    for (const char* file : c.files) std::ofstream(data_ / "screenshots" / file) << "png";
    EXPECT_EQ(DesktopKeys::NextScreenshotPath(data_.path()), data_ / "screenshots" / c.next);
}

// The search starts at 1 and not after the highest number, so 0002 alone gives 0001. A name
// without the four digits, such as screenshot-1.png, takes no number.
INSTANTIATE_TEST_SUITE_P(
    Folders, NextScreenshot,
    testing::Values(
        Taken{"Empty", {}, "screenshot-0001.png"},
        Taken{"TwoTaken", {"screenshot-0001.png", "screenshot-0002.png"}, "screenshot-0003.png"},
        Taken{"AGapIsFilled", {"screenshot-0002.png"}, "screenshot-0001.png"},
        Taken{"OtherFilesDoNotCount", {"holiday.png", "screenshot-1.png"}, "screenshot-0001.png"}),
    [](const testing::TestParamInfo<Taken>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A key over a full-screen advertisement: the ones that do not play (mute, pause, screenshot,
// bug report) still work, every other one does nothing, so nothing under the advertisement
// changes. Without an advertisement every key of the table does its action here.
struct KeyOverAd {
    const char* name;
    const char* key;
    bool works_over_ad;
};

class KeysOverAnAdvertisement : public GameStateTest,
                                public testing::WithParamInterface<KeyOverAd> {
  protected:
    void SetUp() override {
        ASSERT_EQ(ArtLibrary::Load(BRINDLEMOOR_CONTENT_DIR).error, "");
        // The preferences are bound to a scratch file before any world is built, so a mute made
        // here stays within the test.
        prefs_.emplace(data_ / "prefs.json");
    }
    void TearDown() override {
        // The world goes first, while the preferences it ran with are still bound.
        world_.reset();
        prefs_.reset();
    }

    // The keys, a dialog (opened for Escape to close) and the first tab button, which counts taps.
    void Build() {
        // Filling the optional again destroys the earlier world before making the new one, so
        // every call starts from a clean scene.
        world_.emplace(engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false});
        // Holds back the start of the components until the dialog has its id and root.
        engine::World::BuildScope scope(*world_);
        engine::CreateGameObject("Dialog").AddComponent<Dialog>();
        engine::GameObject& holder = engine::CreateGameObject("SettingDialog");
        engine::GameObject& root = engine::CreateGameObject("Root", &holder.transform());
        auto& dialog = holder.AddComponent<DialogBase>();
        dialog.dialog_id = DialogEnum::DialogId::Setting;
        dialog.transform_ui = &root;
        engine::GameObject& canvas = UIBuild::MakeCanvas("Screen", nullptr, 0);
        // The count lives in the fixture, reached by pointer, and so survives a rebuilt world.
        UIBuild::MakeButton("InteractTabWeapons", canvas.transform(), {0, 0}, {1, 1}, nullptr,
                            [taps = &tab_taps_] { ++*taps; });
        BuildDesktopKeys();
    }
    void Frame() { world_->Tick(1.0f / 60); }
    // Down and up get a frame each, so the press and the release are both seen.
    void Press(const char* key) {
        engine::Input::InjectKey(key, true);
        Frame();
        engine::Input::InjectKey(key, false);
        Frame();
    }

    // Whether the key did what it does.
    bool PressAndSee(const char* key) {
        // Taken before the press, as the sound switch and the log are judged by their change.
        const bool sound = Contains::IsSoundOn();
        const size_t logged = engine::LogBuffer::Lines().size();
        Press(key);
        const std::string_view pressed = key;
        // True also when no dialog was ever open, so the caller has to open one first.
        if (pressed == "escape") return !DialogExtension::IsDialogEnabled();
        if (pressed == "m") return Contains::IsSoundOn() != sound;
        if (pressed == "p") return DesktopKeys::Instance->IsPaused();
        // These two are judged by a new log line, not by the file they write.
        if (pressed == "f12" || pressed == "f9") return engine::LogBuffer::Lines().size() > logged;
        return tab_taps_ > 0;
    }

    ScratchFolder data_{"keys_over_ad"};
    std::optional<BoundPreferences> prefs_;
    fake_ads::Installed fake_;
    std::optional<engine::World> world_;
    int tab_taps_ = 0;
};

TEST_P(KeysOverAnAdvertisement, OnlyTheKeysThatDoNotPlayWork) {
    const KeyOverAd& c = GetParam();
    // The pass without an advertisement proves that the key works at all; otherwise a dead key
    // would pass as one that is held back.
    for (const bool ad_shows : {false, true}) {
        SCOPED_TRACE(ad_shows ? "over an advertisement" : "without one");
        // The count is not part of the world, so rebuilding does not clear it.
        tab_taps_ = 0;
        const bool needs_dialog = std::string_view(c.key) == "escape";
        Build();
        Frame();
        if (needs_dialog) DialogExtension::EnableDialog(DialogEnum::DialogId::Setting);
        if (ad_shows) fake_.record->showing = ads::FullScreenAd::Rewarded;
        // Escape over an advertisement gives false || false, so the dialog must stay open. Mute
        // gives false || true and must still switch the sound.
        EXPECT_EQ(PressAndSee(c.key), !ad_shows || c.works_over_ad);
        // Cleared before the next pass and before the teardown, so neither runs with an
        // advertisement showing.
        fake_.record->showing.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeysOverAnAdvertisement,
    testing::Values(KeyOverAd{"Mute", "m", true}, KeyOverAd{"Pause", "p", true},
                    KeyOverAd{"Screenshot", "f12", true}, KeyOverAd{"BugReport", "f9", true},
                    KeyOverAd{"EscapeLeavesTheDialogOpen", "escape", false},
                    KeyOverAd{"TabKey", "1", false}),
    [](const testing::TestParamInfo<KeyOverAd>& info) { return std::string(info.param.name); });

}  // namespace
