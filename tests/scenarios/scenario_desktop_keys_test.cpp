// The desktop keys, pressed through injected keys: each row plays its steps, dumps, presses its
// keys, dumps again, and each named member must read its first value before and its second after.
#include "tests/scenarios/scenario_support.h"

namespace scenario {
namespace {

// A row is spliced as text into a JSON script, so `before` and `keys` hold step objects parted by
// commas. `before` may be empty; `keys` may not, since a comma stands on both sides of it.
struct KeyCase {
    const char* name;
    const char* before;  // steps, without the brackets
    const char* keys;    // the key steps
    const char* checks;  // {"/json/pointer": [before, after], ...}
};

class KeyTable : public ScenarioTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTable, ChangesWhatItsKeyChanges) {
    const KeyCase& c = GetParam();
    // The first row becomes wait 15, click InteractSetting, dump before.json, key Escape, wait
    // 0.5, dump after.json. With an empty `before` its comma goes too, or the array would hold an
    // empty element and not parse. Rows count on the 15 seconds: CCraftsABox needs 2 craft charges
    // by then.
    const std::string script =
        std::string("[{\"wait\": 15}, ") + c.before + (*c.before ? ", " : "") + "{\"dump\": \"" +
        Path("before.json").string() + "\"}, " + c.keys + ", {\"wait\": 0.5}, {\"dump\": \"" +
        Path("after.json").string() + "\"}]";
    // One run makes both dumps, so the pair differs by the row's key steps and the half second
    // after them, not by a second start.
    const RunResult result =
        Run("--data-dir '" + Path("data").string() + "' " + WriteScript("keys.json", script));
    ASSERT_EQ(result.exit_code, 0) << result.output;
    const Json before = ReadJson(Path("before.json")), after = ReadJson(Path("after.json"));
    const Json checks = Json::parse(c.checks);
    for (const auto& [path, values] : checks.items()) {
        // `value` gives the default, null, where the pointer finds nothing. So a `null` in a row
        // fits a member that is null and one that is absent, and a missing member fails any other
        // expectation without throwing.
        const Json::json_pointer at(path);
        EXPECT_EQ(before.value(at, Json()), values[0]) << path << " before";
        EXPECT_EQ(after.value(at, Json()), values[1]) << path << " after";
    }
}

// The last argument names each test after its row, so row names must be unique and fit for a test
// name. The three M rows give one rule for sound/music: on/on goes to off/off, off/off to on/on,
// and on/off to off/off, not to off/on. OneToFourSwitchTabs dumps after its last key, 3, hence
// Shield. The boss row waits 15 + 180 = 195 seconds for the quota, then 3 more for the boss to
// come.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    testing::Values(
        KeyCase{"EscapeClosesTheOpenDialog", R"({"click": "InteractSetting"})",
                R"({"key": "Escape"})", R"({"/dialog": ["Setting", null]})"},
        KeyCase{"EscapeWithoutADialogDoesNothing", "", R"({"key": "Escape"})",
                R"({"/dialog": [null, null], "/desktop/paused": [false, false]})"},
        KeyCase{"F11GoesFullscreen", "", R"({"key": "F11"})",
                R"({"/desktop/fullscreen": [false, true]})"},
        KeyCase{"F11AgainComesBack", R"({"key": "F11"})", R"({"key": "F11"})",
                R"({"/desktop/fullscreen": [true, false]})"},
        KeyCase{"AltEnterGoesFullscreen", "", R"({"key": "Left Alt+Return"})",
                R"({"/desktop/fullscreen": [false, true]})"},
        KeyCase{"EnterAloneDoesNothing", "", R"({"key": "Return"})",
                R"({"/desktop/fullscreen": [false, false]})"},
        KeyCase{"MMutesSoundAndMusic", "", R"({"key": "M"})",
                R"({"/settings/IsSoundOn": [true, false], "/settings/IsMusicOn": [true, false]})"},
        KeyCase{"MAgainBringsBothBack", R"({"key": "M"})", R"({"key": "M"})",
                R"({"/settings/IsSoundOn": [false, true], "/settings/IsMusicOn": [false, true]})"},
        KeyCase{"MWithMusicOffMutesTheSoundToo",
                R"({"click": "InteractSetting"}, {"click": "InteractMuteMusic"})",
                R"({"key": "M"})",
                R"({"/settings/IsSoundOn": [true, false], "/settings/IsMusicOn": [false, false],
                    "/settings/sound_mark": [false, true]})"},
        KeyCase{"PPausesUnderTheVeil", "", R"({"key": "P"})",
                R"({"/desktop/paused": [false, true], "/desktop/veil_shown": [false, true],
                    "/desktop/time_scale": [1.0, 0.0]})"},
        KeyCase{"PAgainResumes", R"({"key": "P"})", R"({"key": "P"})",
                R"({"/desktop/paused": [true, false], "/desktop/veil_shown": [true, false],
                    "/desktop/time_scale": [0.0, 1.0]})"},
        KeyCase{"CCraftsABox", "", R"({"key": "C"})",
                R"({"/inventory/tabs/Weapons/count": [0, 1], "/craft/charges": [2, 1]})"},
        KeyCase{"OneToFourSwitchTabs", "",
                R"({"key": "2"}, {"key": "3"}, {"key": "4"}, {"key": "1"}, {"key": "3"})",
                R"({"/inventory/tab": ["Weapons", "Shield"]})"},
        KeyCase{"TwoSwitchesToArmor", "", R"({"key": "2"})",
                R"({"/inventory/tab": ["Weapons", "Armor"]})"},
        KeyCase{"FourSwitchesToTrinket", "", R"({"key": "4"})",
                R"({"/inventory/tab": ["Weapons", "Trinket"]})"},
        KeyCase{"BCallsTheBossWhenItsButtonShows", R"({"wait": 180})",
                R"({"key": "B"}, {"wait": 3})",
                R"({"/battle/boss_notice": [true, false], "/battle/enemy/boss": [false, true]})"},
        KeyCase{"BBeforeTheQuotaDoesNothing", "", R"({"key": "B"}, {"wait": 3})",
                R"({"/battle/boss_notice": [false, false], "/battle/enemy/boss": [false, false]})"},
        KeyCase{"PlayKeysDoNothingWhilePaused", R"({"key": "P"})", R"({"key": "C"}, {"key": "2"})",
                R"({"/inventory/tab": ["Weapons", "Weapons"], "/craft/charges": [2, 2]})"},
        KeyCase{"TheVeilTakesTaps", R"({"key": "P"})", R"({"click": "InteractTabArmor"})",
                R"({"/inventory/tab": ["Weapons", "Weapons"], "/desktop/paused": [true, true]})"},
        KeyCase{
            "AKeyOfNoBindingDoesNothing", "", R"({"key": "Q"}, {"key": "Space"})",
            R"({"/inventory/tab": ["Weapons", "Weapons"], "/desktop/paused": [false, false]})"}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// A key clicks a button as a tap would, so under the tutorial's dimmed bubble it clicks none.
TEST_F(ScenarioTest, KeysClickNothingUnderTheTutorialsBubble) {
    options_.clear();
    const Json dump = RunAndDump(WriteScript("bubble.json", R"([
        {"wait": 4}, {"key": "C"}, {"key": "2"}, {"wait": 0.5}
    ])"));
    // An assertion, since the checks after it mean something only while the bubble is up. In the
    // key table the same 2 moves the tab from Weapons to Armor.
    ASSERT_EQ(dump["tutorial"]["message"], "WELCOME to Brindlemoor!!!");
    EXPECT_EQ(dump["inventory"]["tabs"]["Weapons"]["count"], 0);
    EXPECT_EQ(dump["inventory"]["tab"], "Weapons");
}

// The clock stands under the veil and runs on after it.
TEST_F(ScenarioTest, PauseStopsTheGameClock) {
    // The script's waits run on while the game is paused, so 8 seconds are waited and 2 + 1 = 3
    // are counted. A pause that did not hold would read near 8.
    const Json dump = RunAndDump(WriteScript("pause.json", R"([
        {"wait": 2}, {"key": "P"}, {"wait": 5}, {"key": "P"}, {"wait": 1}
    ])"));
    EXPECT_NEAR(dump["time"].get<double>(), 3.0, 0.1);
}

TEST_F(ScenarioTest, F12SavesNumberedScreenshotsInTheDataFolderAndSaysWhere) {
    const Json dump = RunAndDump(WriteScript("shots.json", R"([
        {"wait": 2}, {"key": "F12"}, {"key": "F12"}, {"wait": 0.2}
    ])"));
    const fs::path folder = Path("data") / "screenshots";
    EXPECT_GT(fs::file_size(folder / "screenshot-0001.png"), 100u);
    EXPECT_GT(fs::file_size(folder / "screenshot-0002.png"), 100u);
    // The message gives the path from the data folder, the log the whole one. After two presses
    // both speak of the second file.
    EXPECT_EQ(dump["ui"]["message"], "Saved screenshots/screenshot-0002.png");
    const std::string logged = "screenshot saved: " + (folder / "screenshot-0002.png").string();
    EXPECT_NE(std::find(dump["log"].begin(), dump["log"].end(), logged), dump["log"].end())
        << dump["log"];
}

// Stored as the settings dialog stores it: the next start is muted too.
TEST_F(ScenarioTest, MuteIsKeptForTheNextStart) {
    RunAndDump(WriteScript("mute.json", R"([{"wait": 2}, {"key": "M"}, {"wait": 0.5}])"));
    // No key is pressed in this run, so both can be off only through what the first run left in
    // the data folder.
    const Json next = RunAndDump("--seconds 2", "next.json");
    EXPECT_EQ(next["settings"]["IsSoundOn"], false);
    EXPECT_EQ(next["settings"]["IsMusicOn"], false);
}

TEST_F(ScenarioTest, AKeyStepWithoutANameIsAStepError) {
    // An empty name, a modifier with no key after its plus, and a number where a string belongs.
    for (const char* step : {R"({"key": ""})", R"({"key": "Left Alt+"})", R"({"key": 5})"}) {
        // The valid wait comes first, so the bad step is the second and the message, counting from
        // 1, must say 2.
        const RunResult result =
            Run(WriteScript("bad.json", std::string("[{\"wait\": 1}, ") + step + "]"));
        // A script mistake exits with 2, apart from the 1 that unusable content gives in
        // scenario_content_test.cpp.
        EXPECT_EQ(result.exit_code, 2) << step << result.output;
        EXPECT_NE(result.output.find("script step 2: bad value for 'key'"), std::string::npos)
            << result.output;
    }
}

}  // namespace
}  // namespace scenario
