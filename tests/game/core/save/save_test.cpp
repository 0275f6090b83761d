// The player's progress: its operations, the save file's round trip and every way a save can
// be broken or fail to be written.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <limits>

#include "engine/core/log.h"
#include "engine/json/record.h"
#include "engine/storage/files.h"
#include "game/core/save/save_clock.h"
#include "game/core/save/save_game.h"
#include "game/core/save/user_data.h"
#include "tests/game/game_state_fixture.h"

namespace fs = std::filesystem;

namespace {

// The exact text of a new game, compared as a whole. Member order and number form count, and the
// two fields that start at 1 matter as much as the zeros. A field added to UserData changes this
// text too.
const char kNewSave[] =
    R"({"Coin":0,"Diamond":0,"last_id_char_played":1,"weapons":[],"armor":[],"trinket":[],)"
    R"("shield":[],"weapons_box":[],"armor_box":[],"trinket_box":[],"shield_box":[],)"
    R"("armor_equipment_char_level":0,"weapon_equipment_char_level":0,)"
    R"("shield_equipment_char_level":0,"trinket_equipment_char_level":0,"level_process":1,)"
    R"("player_skill_data":[],"player_gear_data":[],"tutorial_data":[],"number_enemy_killed":0,)"
    R"("last_save_time":0,"rebirth_count":0,"rebirth_bonus":0.0,"shop_ads_hour_start":0,)"
    R"("shop_ads_in_hour":0})";

// Sets every field to something other than its new-game value, and gives the lists and the
// equipment levels different contents, so a member that is lost or swapped with another shows up
// in the comparison.
UserData FullProgress() {
    UserData data;
    data.number_enemy_killed = 9;
    data.last_save_time = SaveClock::Now();  // what the save stamps it with
    // The largest value the field can hold has to survive the trip through text.
    data.Coin = 2147483647;
    data.Diamond = 12;
    data.last_id_char_played = 2;
    data.weapons = {1, 3};
    data.armor = {2};
    data.trinket = {4};
    data.shield = {5, 5};
    data.weapons_box = {1};
    data.armor_box = {1, 2};
    data.trinket_box = {3};
    data.shield_box = {6};
    data.armor_equipment_char_level = 7;
    data.weapon_equipment_char_level = 8;
    data.shield_equipment_char_level = 9;
    data.trinket_equipment_char_level = 6;
    data.level_process = 42;
    data.player_skill_data = {{2, 3, 0.15f}, {7, 1, 0.1f}};
    data.player_gear_data = {{1, 2, 0.2f}};
    data.tutorial_data = {{0, true}, {3, false}};
    data.rebirth_count = 3;
    data.rebirth_bonus = 1.25f;
    data.shop_ads_hour_start = 1'700'000'000;
    data.shop_ads_in_hour = 2;
    return data;
}

// Comparing the written text checks every saved field at once, without a comparison for each.
std::string Text(const UserData& data) {
    return engine::json::Write(data);
}

// The stamp means that two such texts are equal only while the clock gives the same second for
// both.
UserData WithCoins(int32_t coins) {
    UserData data;
    data.Coin = coins;
    data.last_save_time = SaveClock::Now();  // what the save stamps it with
    return data;
}

class SaveFolder : public GameStateTest {
  protected:
    void SetUp() override {
        // Many tests count log lines or expect none, so each starts with an empty buffer.
        engine::LogBuffer::SetEcho(false);
        engine::LogBuffer::Clear();
    }
    void TearDown() override {
        // Injected faults and the report callback are global. They are undone here and not at the
        // end of a test, because a failed ASSERT leaves the test early.
        engine::files::testing::StopFailing();
        SaveGame::report = nullptr;
        // Gives the owner full rights to the folder again, without which its contents could not be
        // deleted.
        fs::permissions(folder_.path(), fs::perms::owner_all, fs::perm_options::add);
    }

    fs::path Path(const char* name) const { return folder_ / name; }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is in the file before a load follows.
    void Put(const char* name, const std::string& text) const { std::ofstream(Path(name)) << text; }
    std::string Get(const char* name) const {
        // Stands for a file that is not there or cannot be read, so a comparison fails with a
        // readable word.
        return engine::files::ReadText(Path(name)).value_or("<missing>");
    }
    bool Logged(const std::string& line) const {
        const auto& lines = engine::LogBuffer::Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    bool LoggedStart(const std::string& start) const {
        const auto& lines = engine::LogBuffer::Lines();
        // rfind with position 0 looks only at the beginning of the line, which makes it a test for
        // a prefix. It serves log lines whose tail depends on the system or the parser.
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_.path())) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is listed in no particular order, so the names are sorted to compare with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }
    void Empty() const {
        for (const auto& entry : fs::directory_iterator(folder_.path()))
            fs::remove_all(entry.path());
    }
    void LoadFolder() const { SaveGame::Load(folder_.path().string()); }

    ScratchFolder folder_{"save"};
};

}  // namespace

TEST(UserDataOps, TabListsChangeByFirstMatch) {
    UserData data;
    data.weapons_box = {3, 5, 3};
    // Only the first 3 goes: {3, 5, 3} becomes {5, 3}.
    data.RemoveBox(3, TabInventoryId::Weapons);
    EXPECT_EQ(data.weapons_box, (std::vector<int32_t>{5, 3}));

    data.armor = {1, 2, 2};
    // The arguments are the old id, the new id and the tab. Of the two 2s only the first turns
    // into 3.
    data.UpdateEquipment(2, 3, TabInventoryId::Armor);
    EXPECT_EQ(data.armor, (std::vector<int32_t>{1, 3, 2}));
    // An id that is not in the list changes nothing; the new one is not appended.
    data.UpdateEquipment(7, 1, TabInventoryId::Armor);
    EXPECT_EQ(data.armor, (std::vector<int32_t>{1, 3, 2}));

    data.SetEquipment(4, TabInventoryId::Trinket);
    data.SetBox(2, TabInventoryId::Shield);
    data.RemoveEquipment(9, TabInventoryId::Trinket);
    EXPECT_EQ(data.trinket, (std::vector<int32_t>{4}));
    EXPECT_EQ(data.shield_box, (std::vector<int32_t>{2}));

    // A tab without a list gives null, so a caller has to check the result before using it.
    EXPECT_EQ(data.GetBoxArrayLevel(TabInventoryId::None), nullptr);
    EXPECT_EQ(data.GetEquipmentArrayLevel(static_cast<TabInventoryId>(9)), nullptr);
    // The whole state as text, so a write that landed in any list at all would show.
    const std::string before = Text(data);
    data.SetBox(1, TabInventoryId::None);
    data.SetEquipment(1, static_cast<TabInventoryId>(-1));
    EXPECT_EQ(Text(data), before);
}

TEST(UserDataOps, SkillsGearAndTutorialsKeepOneEntryPerId) {
    UserData data;
    data.SetSkill(2, 1, 0.1f);
    // The second call for id 2 overwrites level and value instead of adding an entry.
    data.SetSkill(2, 2, 0.2f);
    ASSERT_EQ(data.GetSizeHeroSkill(), 1);
    EXPECT_EQ(data.GetLevelSkill(2), 2);
    EXPECT_EQ(data.GetValueSkill(2), 0.2f);
    // GetSkill takes a position in the list and gives null outside it, while GetLevelSkill takes
    // an id.
    EXPECT_EQ(data.GetSkill(0)->id, 2);
    EXPECT_EQ(data.GetSkill(1), nullptr);
    EXPECT_EQ(data.GetSkill(-1), nullptr);

    // An id without an entry reads as level 0 and value 0, not as an error.
    EXPECT_EQ(data.GetLevelGear(5), 0);
    EXPECT_EQ(data.GetValueGear(5), 0.0f);
    data.SetGear(5, 3, 3.0f);
    EXPECT_EQ(data.GetLevelGear(5), 3);
    EXPECT_EQ(data.GetLevelSkill(5), 0);  // skills and gear are kept apart

    EXPECT_FALSE(data.IsTutorialCompleted(1));
    data.SaveTutorial(1, true);
    // Saving the same tutorial twice must still leave one entry.
    data.SaveTutorial(1, true);
    EXPECT_TRUE(data.IsTutorialCompleted(1));
    EXPECT_EQ(data.tutorial_data.size(), 1u);
}

TEST_F(SaveFolder, FirstStartIsANewGameAndItsFirstSaveWritesTheDefaults) {
    LoadFolder();
    EXPECT_EQ(Text(UserData::Instance), kNewSave);
    // A save that is not there is the normal first start and writes nothing to the log.
    EXPECT_TRUE(engine::LogBuffer::Lines().empty());
    ASSERT_TRUE(SaveGame::Save());
    // The time stamp is the one member in which the first save differs from the defaults.
    UserData stamped;
    stamped.last_save_time = SaveClock::Now();
    EXPECT_EQ(Get("data.dat"), Text(stamped));
    // There was no earlier save, so there is nothing to back up.
    EXPECT_FALSE(fs::exists(Path("data.dat.bak")));
}

TEST_F(SaveFolder, EveryFieldSurvivesARoundTrip) {
    LoadFolder();
    UserData::Instance = FullProgress();
    ASSERT_TRUE(SaveGame::Save());
    UserData::Instance = UserData{};  // only the file can bring the progress back
    LoadFolder();
    EXPECT_EQ(Text(UserData::Instance), Text(FullProgress()));
    // Compared exactly: the text must hold enough digits to give back the same float.
    EXPECT_EQ(UserData::Instance.player_skill_data[0].value, 0.15f);
    EXPECT_EQ(UserData::Instance.Coin, 2147483647);
}

TEST_F(SaveFolder, MissingMembersKeepNewGameValuesAndUnknownOnesAreIgnored) {
    Put("data.dat", R"({"Coin":50,"future_field":[1,2]})");
    LoadFolder();
    // The time stays at its default of 0, as only saving stamps it.
    UserData expected;
    expected.Coin = 50;
    EXPECT_EQ(Text(UserData::Instance), Text(expected));
}

TEST_F(SaveFolder, OddValuesLoadAsData) {
    // Negative ids, levels and skill values pass unchanged and without a log line. The lower limit
    // of 0 holds for other fields, such as the balances and the counters.
    Put("data.dat",
        R"({"weapons":[-3,0,2],"weapon_equipment_char_level":-1,"level_process":-7,)"
        R"("player_skill_data":[{"id":99,"level":-2,"value":-1.5}],"tutorial_data":[{"id":-4,"state":true}]})");
    LoadFolder();
    EXPECT_EQ(UserData::Instance.weapons, (std::vector<int32_t>{-3, 0, 2}));
    EXPECT_EQ(UserData::Instance.weapon_equipment_char_level, -1);
    EXPECT_EQ(UserData::Instance.level_process, -7);
    EXPECT_EQ(UserData::Instance.GetLevelSkill(99), -2);
    EXPECT_TRUE(UserData::Instance.IsTutorialCompleted(-4));
    EXPECT_TRUE(engine::LogBuffer::Lines().empty());
}

TEST_F(SaveFolder, EverySaveKeepsThePreviousOneAsBackup) {
    LoadFolder();
    UserData::Instance.Coin = 1;
    ASSERT_TRUE(SaveGame::Save());
    const std::string first = Get("data.dat");
    UserData::Instance.Coin = 2;
    ASSERT_TRUE(SaveGame::Save());
    // The backup is the previous save byte for byte, so coins 1 lie in the backup and coins 2 in
    // the save.
    EXPECT_EQ(Get("data.dat.bak"), first);
    EXPECT_NE(Get("data.dat"), first);
}

TEST_F(SaveFolder, OnlyATextThatIsNoJsonObjectIsKeptAsideAndTheBackupIsUsed) {
    UserData backup;
    backup.Coin = 77;
    const std::string good_backup = Text(backup);
    // Each text either breaks off, holds something other than an object at the top, or goes on
    // after its end. None of them can be read member by member, which is what sets these apart
    // from saves with merely an odd value.
    const struct {
        const char* name;
        const char* save;
    } cases[] = {
        {"not json", "{\"Coin\":5"}, {"an array", "[]"}, {"a string", R"("Coin")"},
        {"a number", "5"},           {"null", "null"},   {"two objects", R"({"Coin":5}{"Coin":6})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Empty();
        engine::LogBuffer::Clear();
        Put("data.dat", c.save);
        Put("data.dat.bak", good_backup);
        LoadFolder();
        // Only the backup holds 77, so this number proves where the progress came from.
        EXPECT_EQ(UserData::Instance.Coin, 77);
        // The broken text is moved aside unchanged: it appears under the new name and no longer
        // under the old one.
        EXPECT_EQ(Get("data.dat.corrupt"), c.save);
        EXPECT_FALSE(fs::exists(Path("data.dat")));
        EXPECT_TRUE(Logged("Error Loading Data"));
    }
}

namespace {
// A played save: everything in it but the one odd value must come through.
constexpr char kPlayed[] =
    R"("Diamond":12,"weapons":[3,31],"weapon_equipment_char_level":2,"level_process":7,)"
    R"("tutorial_data":[{"id":0,"state":true},{"id":1,"state":true}])";

// The same progress as kPlayed, as a value. The two have to be changed together.
UserData Played() {
    UserData data;
    data.Diamond = 12;
    data.weapons = {3, 31};
    data.weapon_equipment_char_level = 2;
    data.level_process = 7;
    data.tutorial_data = {{0, true}, {1, true}};
    return data;
}

// Opens that many arrays and closes them again: two levels give [[]].
std::string Deep(int levels) {
    return std::string(static_cast<size_t>(levels), '[') +
           std::string(static_cast<size_t>(levels), ']');
}
}  // namespace

// One odd value costs that value only: out of range it reads as the nearest end, of the wrong
// kind as the field's default with a log line naming it; the save is neither set aside nor
// replaced by the backup, and whatever lies under an unknown key is passed by.
TEST_F(SaveFolder, AnOddValueCostsThatValueAndNeverTheSave) {
    // Deep enough that a reader calling itself once per level would risk running out of stack.
    const std::string deep = Deep(100000);
    const struct {
        const char* name;
        std::string member;  // added to kPlayed
        // Edits the expected progress to what the odd value must read as. An empty function means
        // that the field keeps its default.
        std::function<void(UserData&)> read_as;
        const char* logged;  // the start of the log line; null: none
    } cases[] = {
        {"coins past the top", R"("Coin":2147483648)", [](UserData& d) { d.Coin = 2147483647; },
         "save: Coin 2147483648 read as 2147483647"},
        {"coins far past the top", R"("Coin":1e15)", [](UserData& d) { d.Coin = 2147483647; },
         "save: Coin 1e+15 read as 2147483647"},
        {"coins as text", R"("Coin":"100")", [](UserData&) {}, "save: Coin is "},
        {"coins with a fraction", R"("Coin":3.5)", [](UserData& d) { d.Coin = 3; },
         "save: Coin 3.5 read as 3"},
        {"coins as true", R"("Coin":true)", [](UserData&) {}, "save: Coin is "},
        {"coins as null", R"("Coin":null)", [](UserData&) {}, "save: Coin is "},
        {"coins below zero", R"("Coin":-2147483648)", [](UserData&) {},
         "save: Coin -2147483648 read as 0"},
        {"gems below zero", R"("Diamond":-5)", [](UserData& d) { d.Diamond = 0; },
         "save: Diamond -5 read as 0"},
        {"gems far below zero", R"("Diamond":-2147483649)", [](UserData& d) { d.Diamond = 0; },
         "save: Diamond -2147483649 read as 0"},
        {"a level far past the top", R"("level_process":1e300)",
         [](UserData& d) { d.level_process = 2147483647; }, "save: level_process 1e+300 read as"},
        {"a tutorial state of 1", R"("tutorial_data":[{"id":0,"state":1},{"id":1,"state":true}])",
         [](UserData& d) { d.tutorial_data[0].state = false; }, "save: tutorial_data[0].state is "},
        {"a list as text", R"("armor":"1,2")", [](UserData&) {}, "save: armor is "},
        {"a list with an odd element", R"("armor":[1,"2",3])",
         [](UserData& d) {
             // The odd element drops out and the others close up, while the log names its position
             // in the file: index 1 of [1,"2",3].
             d.armor = {1, 3};
         },
         "save: armor[1] is "},
        {"a skill that is no object", R"("player_skill_data":[7,{"id":2,"level":1,"value":0.1}])",
         [](UserData& d) {
             // A list of records follows the same rule: the 7 is dropped and the skill after it
             // survives.
             d.player_skill_data = {{2, 1, 0.1f}};
         },
         "save: player_skill_data[0] is "},
        {"a deep array under a known key", R"("armor":)" + deep, [](UserData&) {},
         "save: armor[0] is "},
        {"a save time before 1970", R"("last_save_time":-5)", [](UserData&) {},
         "save: last_save_time -5 read as 0"},
        {"kills below zero", R"("number_enemy_killed":-3)", [](UserData&) {},
         "save: number_enemy_killed -3 read as 0"},
        {"kills as text", R"("number_enemy_killed":"14")", [](UserData&) {},
         "save: number_enemy_killed is "},
        {"a save time as text", R"("last_save_time":"yesterday")", [](UserData&) {},
         "save: last_save_time is "},
        {"a save time far past the top", R"("last_save_time":1e300)",
         [](UserData& d) { d.last_save_time = 253'402'300'799; },
         "save: last_save_time 1e+300 read as"},
        {"rebirths below zero", R"("rebirth_count":-1)", [](UserData&) {},
         "save: rebirth_count -1 read as 0"},
        {"a rebirth bonus as text", R"("rebirth_bonus":"lots")", [](UserData&) {},
         "save: rebirth_bonus is "},
        {"shop videos as a list", R"("shop_ads_in_hour":[3])", [](UserData&) {},
         "save: shop_ads_in_hour is "},
        {"a shop hour before 1970", R"("shop_ads_hour_start":-60)", [](UserData&) {},
         "save: shop_ads_hour_start -60 read as 0"},
        {"a deep array under an unknown key", R"("later":)" + deep, [](UserData&) {}, nullptr},
        {"an unknown key", R"("later":{"a":[1,2,{"b":null}]})", [](UserData&) {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Empty();
        engine::LogBuffer::Clear();
        // The odd member comes last. Where kPlayed already has the same key, as with Diamond,
        // level_process and tutorial_data, the later one counts: a Diamond of -5 must give 0, not
        // 12.
        const std::string save = "{" + std::string(kPlayed) + "," + c.member + "}";
        Put("data.dat", save);
        // A readable backup with other coins lies ready, so falling back to it would show at once.
        Put("data.dat.bak", Text(WithCoins(77)));
        // Set to the wrong answer first, so that the load has to correct it.
        SaveGame::is_new_game = true;
        LoadFolder();
        UserData expected = Played();
        c.read_as(expected);
        EXPECT_EQ(Text(UserData::Instance), Text(expected));
        EXPECT_FALSE(SaveGame::is_new_game);
        EXPECT_EQ(Get("data.dat"), save);
        // No third file: the save was not set aside.
        EXPECT_EQ(Entries(), (std::vector<std::string>{"data.dat", "data.dat.bak"}));
        if (c.logged) {
            EXPECT_TRUE(LoggedStart(c.logged));
            // Exactly one line for each odd value, even for the array 100000 levels deep.
            EXPECT_EQ(engine::LogBuffer::Lines().size(), 1u);
        } else {
            EXPECT_TRUE(engine::LogBuffer::Lines().empty());
        }
    }
}

TEST_F(SaveFolder, AnEmptySaveHoldsNoProgressAndIsNoError) {
    UserData backup;
    backup.Coin = 77;
    // The case without a backup has to come first, since the folder is not emptied between the
    // two.
    for (const bool with_backup : {false, true}) {
        SCOPED_TRACE(with_backup ? "with backup" : "alone");
        engine::LogBuffer::Clear();
        Put("data.dat", "");
        if (with_backup) Put("data.dat.bak", Text(backup));
        LoadFolder();
        // With no backup the empty file means a new game. With one, the progress goes on from
        // there.
        EXPECT_EQ(UserData::Instance.Coin, with_backup ? 77 : 0);
        EXPECT_TRUE(engine::LogBuffer::Lines().empty());
        EXPECT_FALSE(fs::exists(Path("data.dat.corrupt")));
    }
}

TEST_F(SaveFolder, NewGameOnlyWhenNeitherCopyReads) {
    Put("data.dat", "garbage");
    Put("data.dat.bak", "more garbage");
    LoadFolder();
    EXPECT_EQ(Text(UserData::Instance), kNewSave);
    // The broken save is kept aside even though nothing better was found.
    EXPECT_EQ(Get("data.dat.corrupt"), "garbage");
    // The first save of the new game must not replace the old backup with nothing better.
    ASSERT_TRUE(SaveGame::Save());
    EXPECT_EQ(Get("data.dat.bak"), "more garbage");
}

TEST_F(SaveFolder, CrashBetweenWritesContinuesFromTheBackup) {
    UserData backup;
    backup.level_process = 9;
    // Only the backup exists, as after a stop when the old save has been moved away and the new
    // one is not yet in place.
    Put("data.dat.bak", Text(backup));
    LoadFolder();
    EXPECT_EQ(UserData::Instance.level_process, 9);
    // There was no broken save, so nothing may be set aside.
    EXPECT_FALSE(fs::exists(Path("data.dat.corrupt")));
}

TEST_F(SaveFolder, FailedWriteKeepsThePreviousFileAndTheNextSaveTriesAgain) {
    LoadFolder();
    UserData::Instance.Coin = 10;
    ASSERT_TRUE(SaveGame::Save());
    const std::string saved = Get("data.dat");

    UserData::Instance.Coin = 20;
    // From the first operation on, every file operation fails, as on a disk that has gone away.
    engine::files::testing::FailOperation(1, EIO, /*from_then_on=*/true);
    EXPECT_FALSE(SaveGame::Save());
    engine::files::testing::StopFailing();
    EXPECT_EQ(Get("data.dat"), saved);
    EXPECT_TRUE(LoggedStart("Error Saving Data: "));

    // A failed save leaves the progress in memory, so a later one writes the 20 coins without any
    // further step.
    ASSERT_TRUE(SaveGame::Save());
    UserData::Instance = UserData{};  // only the file can bring the progress back
    LoadFolder();
    EXPECT_EQ(UserData::Instance.Coin, 20);
}

TEST_F(SaveFolder, CleanDeletesTheSaveAndItsBackupButNotTheProgressInMemory) {
    LoadFolder();
    UserData::Instance.Coin = 5;
    ASSERT_TRUE(SaveGame::Save());
    // The second save creates the backup, which Clean has to delete as well.
    ASSERT_TRUE(SaveGame::Save());
    SaveGame::Clean(folder_.path().string());
    EXPECT_TRUE(Logged("Cleaned Saved Data Completed!"));
    EXPECT_FALSE(fs::exists(Path("data.dat")));
    EXPECT_FALSE(fs::exists(Path("data.dat.bak")));
    EXPECT_EQ(UserData::Instance.Coin, 5);
    // Nothing is left to delete now, and the message says so instead of reporting success again.
    SaveGame::Clean(folder_.path().string());
    EXPECT_TRUE(Logged("Can Not Find Saved Data!"));
}

TEST_F(SaveFolder, DamagedSavesNeverCrashAndNeverTouchTheBackup) {
    // Random byte damage and cuts of a real save: every load either reads the damaged file as
    // data or falls back to the backup; the backup itself is never changed by a load.
    const std::string save = Text(FullProgress());
    UserData backup;
    backup.Coin = 77;
    const std::string good_backup = Text(backup);
    // A fixed start value damages the same bytes in every run, so a round that fails can be
    // repeated.
    uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after a few steps, so they are shifted out.
        return state >> 8;
    };
    for (int round = 0; round < 300; ++round) {
        std::string damaged = save;
        // Every third round cuts the text at a random length, possibly to nothing. The others
        // overwrite one to four bytes, perhaps with the value already there.
        if (round % 3 == 0) {
            damaged.resize(next() % damaged.size());
        } else {
            for (int hits = 1 + next() % 4; hits > 0; --hits)
                damaged[next() % damaged.size()] = static_cast<char>(next() % 256);
        }
        Put("data.dat", damaged);
        Put("data.dat.bak", good_backup);
        LoadFolder();
        ASSERT_EQ(Get("data.dat.bak"), good_backup) << "round " << round;
        const bool fell_back = UserData::Instance.Coin == 77;
        // Either the backup's coins are in memory or the damaged file was good enough to stay in
        // place. A save set aside without turning to the backup would fail here.
        ASSERT_TRUE(fell_back || fs::exists(Path("data.dat"))) << "round " << round;
    }
}

namespace {
using Operation = engine::files::testing::Operation;
}  // namespace

TEST_F(SaveFolder, TheReportTellsTheSaveGoneOnFromAndOnlyTheSavesCompleted) {
    using R = SaveGame::Report;
    std::vector<std::pair<R, std::string>> told;
    SaveGame::report = [&](R what, std::string_view text) {
        // The text arrives as a view, so it is copied to last until the comparison at the end.
        told.emplace_back(what, std::string(text));
    };
    LoadFolder();
    UserData::Instance.Coin = 4;
    ASSERT_TRUE(SaveGame::Save());
    const std::string four = Get("data.dat");
    UserData::Instance.Coin = 5;
    ASSERT_TRUE(SaveGame::Save());
    const std::string five = Get("data.dat");
    UserData::Instance.Coin = 6;
    // This save is announced but fails, so the list has Writing for 6 coins and no Written after
    // it.
    engine::files::testing::FailOperation(1, EIO, true);
    ASSERT_FALSE(SaveGame::Save());
    engine::files::testing::StopFailing();
    // A broken save goes aside: the start goes on from the backup and says so.
    Put("data.dat", "broken");
    LoadFolder();
    // The first start had no save, hence the empty text. The last one gives the text with 4 coins:
    // the save with 5 had made it the backup, and the failed save with 6 did not replace it.
    EXPECT_EQ(told, (std::vector<std::pair<R, std::string>>{{R::Loaded, ""},
                                                            {R::Writing, four},
                                                            {R::Written, four},
                                                            {R::Writing, five},
                                                            {R::Written, five},
                                                            {R::Writing, Text(WithCoins(6))},
                                                            {R::Loaded, four}}));
}

// A player's first start is a start with no progress to go on from; any save from an earlier
// version, or its backup, means the game has been played.
TEST_F(SaveFolder, OnlyAStartWithNoProgressIsANewGame) {
    const std::string progress = Text(WithCoins(500));
    const struct {
        const char* name;
        const char* save;  // null: no file
        const char* backup;
        bool new_game;
    } cases[] = {
        {"no save", nullptr, nullptr, true},
        {"an empty save", "", nullptr, true},
        {"neither copy reads", "garbage", "more garbage", true},
        {"a save", progress.c_str(), nullptr, false},
        {"the backup of a broken save", "garbage", progress.c_str(), false},
        {"a save of an earlier version, with few members", R"({"Coin":0,"level_process":2})",
         nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Empty();
        // Null writes no file, while an empty string writes an empty one; both count as no
        // progress.
        if (c.save) Put("data.dat", c.save);
        if (c.backup) Put("data.dat.bak", c.backup);
        // Starts from the opposite of the expected answer, so a load that never touches the flag
        // fails.
        SaveGame::is_new_game = !c.new_game;
        LoadFolder();
        EXPECT_EQ(SaveGame::is_new_game, c.new_game);
    }
    // A save the system will not let be read is progress all the same.
    Empty();
    Put("data.dat", progress);
    // There is no backup here. The file is present but its reading fails, which must not be taken
    // for a first start.
    engine::files::testing::FailNext(Operation::Read, EIO);
    LoadFolder();
    EXPECT_FALSE(SaveGame::is_new_game);
}

TEST_F(SaveFolder, ASaveTheSystemCannotReadIsKeptAndNeverSavedOver) {
    const std::string progress = Text(WithCoins(500));
    const std::string backup = Text(WithCoins(77));
    const struct {
        const char* name;
        std::function<void()> arrange;
        // Root may read a file whatever its permissions say, so the third case cannot be arranged
        // for that user and is skipped.
        bool root_ignores_it = false;
    } cases[] = {
        {"an I/O error reading", [] { engine::files::testing::FailNext(Operation::Read, EIO); }},
        {"an I/O error opening", [] { engine::files::testing::FailNext(Operation::Open, EIO); }},
        {"permission denied", [&] { fs::permissions(Path("data.dat"), fs::perms::none); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.root_ignores_it && ::geteuid() == 0) continue;
        Empty();
        engine::LogBuffer::Clear();
        Put("data.dat", progress);
        Put("data.dat.bak", backup);
        // Comes after both files are written: a save without permissions could not be written by
        // Put.
        c.arrange();
        LoadFolder();
        // Gives the rights back so that Get can compare the contents; for the other two cases it
        // changes nothing that matters.
        fs::permissions(Path("data.dat"), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_TRUE(LoggedStart("Saved Data Cannot Be Read ("));
        EXPECT_EQ(UserData::Instance.Coin, 77);  // the backup, to play on meanwhile
        // Saving now would replace 500 coins with the backup's 77. It is tried twice to show that
        // the refusal lasts and does not end with the first attempt.
        EXPECT_FALSE(SaveGame::Save());
        EXPECT_FALSE(SaveGame::Save());
        EXPECT_EQ(Get("data.dat"), progress);
        EXPECT_EQ(Get("data.dat.bak"), backup);
        // The save is neither set aside nor joined by a temporary file.
        EXPECT_EQ(Entries(), (std::vector<std::string>{"data.dat", "data.dat.bak"}));

        // The cause gone, the next start finds the progress and saves again.
        LoadFolder();
        // FailNext struck only once, so this load reads the real save, and a successful load
        // allows saving again.
        EXPECT_EQ(UserData::Instance.Coin, 500);
        EXPECT_TRUE(SaveGame::Save());
    }
}

TEST_F(SaveFolder, ABackupTheSystemCannotReadIsKeptWhenItIsTheOnlyCopy) {
    Put("data.dat.bak", Text(WithCoins(77)));
    engine::files::testing::FailNext(Operation::Read, EIO);
    LoadFolder();
    EXPECT_TRUE(LoggedStart("Saved Data Cannot Be Read ("));
    // Refused although no data.dat is in the way: the unread backup may hold the only progress,
    // and play would go on from a new game.
    EXPECT_FALSE(SaveGame::Save());
    // The refused save has left no file behind either.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"data.dat.bak"}));

    LoadFolder();
    // With the fault gone the same backup reads, and saving is possible again.
    EXPECT_EQ(UserData::Instance.Coin, 77);
    EXPECT_TRUE(SaveGame::Save());
}

// A save set aside may be all that is left of the progress: later ones never push it out.
TEST_F(SaveFolder, EveryBrokenSaveIsKept) {
    // Each round breaks the save anew, so seven loads set aside seven different texts.
    for (int i = 0; i < 7; ++i) {
        Put("data.dat", "broken " + std::to_string(i));
        LoadFolder();
    }
    EXPECT_EQ(Get("data.dat.corrupt"), "broken 6");
    for (int age = 1; age < 7; ++age) {
        // The newest lies under the plain name and a higher number means older: .1 holds "broken
        // 5" and .6 holds "broken 0".
        EXPECT_EQ(Get(("data.dat.corrupt." + std::to_string(age)).c_str()),
                  "broken " + std::to_string(6 - age));
    }
    EXPECT_EQ(Entries(), (std::vector<std::string>{"data.dat.corrupt", "data.dat.corrupt.1",
                                                   "data.dat.corrupt.2", "data.dat.corrupt.3",
                                                   "data.dat.corrupt.4", "data.dat.corrupt.5",
                                                   "data.dat.corrupt.6"}));
}

TEST_F(SaveFolder, ABackupThatCannotBeWrittenNeverStopsTheSave) {
    // One case for each kind of step in writing a file, since a failure may come at any of them.
    const struct {
        const char* name;
        Operation operation;
        int error;
    } cases[] = {
        {"folder sync fails", Operation::SyncFolder, EIO},
        {"disk full", Operation::Write, ENOSPC},
        {"fsync fails", Operation::Sync, EIO},
        {"rename fails", Operation::Rename, EIO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Empty();
        engine::LogBuffer::Clear();
        Put("data.dat", Text(WithCoins(45)));
        LoadFolder();
        // Differs from the 45 in the file, so the comparison below shows that the new progress was
        // written.
        UserData::Instance.Coin = 46;
        // The backup is written first, so the first operation of each kind is the backup's.
        engine::files::testing::FailNext(c.operation, c.error);
        // Success, although the backup failed: only the write of the save itself decides the
        // result. The backup's trouble goes to the log.
        EXPECT_TRUE(SaveGame::Save());
        EXPECT_TRUE(LoggedStart("Error Saving Backup: "));
        EXPECT_EQ(Get("data.dat"), Text(WithCoins(46)));
    }
}

// Native only: a FIFO is a desktop file system's (node blocks on one; a browser's storage has
// none).
TEST_F(SaveFolder, NativeOnlyASaveThatIsNoFileOrTooLargeNeverBlocksAndIsSetAside) {
    const struct {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(Path("data.dat").c_str(), 0600), 0); }},
        {"a folder", [&] { fs::create_directories(Path("data.dat")); }},
        {"too large",
         [&] {
             // Creates an empty file and then stretches it to 50 MiB, so nothing that large has to
             // be written.
             Put("data.dat", "");
             fs::resize_file(Path("data.dat"), 50u << 20);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Empty();
        engine::LogBuffer::Clear();
        // A readable backup in each case, so that the load has something to go on from.
        Put("data.dat.bak", Text(WithCoins(77)));
        c.arrange();
        // Opening a FIFO that has no writer can wait for ever. Loading on a second thread lets the
        // test stop waiting after two seconds.
        auto loading = std::async(std::launch::async, [&] { LoadFolder(); });
        const bool finished =
            loading.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
        if (!finished) {
            // Let the stuck reader go, so the test can report rather than hang.
            const int writer = ::open(Path("data.dat").c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) ::close(writer);
        }
        // Waits for the loading thread to end, so the checks below do not run alongside it.
        loading.get();
        EXPECT_TRUE(finished);
        EXPECT_EQ(UserData::Instance.Coin, 77);
        EXPECT_TRUE(Logged("Error Loading Data"));
        EXPECT_FALSE(fs::exists(Path("data.dat")));
        // Asks about the entry itself, without opening it, so the FIFO and the folder can be
        // checked like a file.
        EXPECT_TRUE(fs::exists(fs::symlink_status(Path("data.dat.corrupt"))));
        // Setting the odd entry aside freed the name, so the next save can take it.
        EXPECT_TRUE(SaveGame::Save());
    }
}

TEST_F(SaveFolder, AFaultAtAnyStepOfASaveLeavesTheOldOrTheNewSave) {
    namespace faults = engine::files::testing;
    // Three different amounts tell the files apart at the next start: 5 is the old backup, 1 the
    // save before, 2 the one being written.
    const int32_t kOlder = 5, kOld = 1, kNew = 2;
    // Puts the folder and the memory into the same state before every run, so operation n is the
    // same step each time.
    const auto arrange = [&] {
        Empty();
        Put("data.dat.bak", Text(WithCoins(kOlder)));
        Put("data.dat", Text(WithCoins(kOld)));
        LoadFolder();
        UserData::Instance.Coin = kNew;
    };
    arrange();
    faults::StopFailing();
    ASSERT_TRUE(SaveGame::Save());
    // A run without faults tells how many operations a save takes. The loops below then break each
    // of them in turn.
    const int operations = faults::OperationsCounted();
    // Guards against a count that is too small, with which the loops would test little or nothing
    // and still pass.
    ASSERT_GE(operations, 12);  // read, backup write, save write

    // First one operation fails and the rest work, then each one from there on fails. The second
    // way leaves no chance to tidy up afterwards.
    for (const bool from_then_on : {false, true}) {
        for (int n = 1; n <= operations; ++n) {
            SCOPED_TRACE(std::string(from_then_on ? "from" : "only") + " operation " +
                         std::to_string(n));
            arrange();
            // Armed only after arrange, so the counting starts with the save and not with the load
            // before it.
            faults::FailOperation(n, EIO, from_then_on);
            const bool saved = SaveGame::Save();
            faults::StopFailing();

            // The next start: leftovers cleared, then the save loaded.
            engine::files::RemoveLeftoverTemps(folder_.path(), SaveGame::FileNames());
            // Without this, the new coins still in memory could pass for coins that were read from
            // the file.
            UserData::Instance = UserData{};
            LoadFolder();
            const int32_t coins = UserData::Instance.Coin;
            // Neither 5 nor 0 is allowed: falling back to the older backup, or to a new game,
            // would lose a completed save.
            EXPECT_TRUE(coins == kOld || coins == kNew) << coins;
            // A save that reports success has to be the one found. After a reported failure either
            // is accepted, as the new file may already have been in place when the fault struck.
            if (saved) {
                EXPECT_EQ(coins, kNew);
            }
            for (const std::string& name : Entries()) {
                // The write works through temporary files with this mark in their names; after the
                // tidying none may remain.
                EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
            }

            // The cause gone, the next save goes through.
            UserData::Instance.Coin = 3;
            // A fault must not leave saving blocked or the folder in a state that the next save
            // cannot handle.
            ASSERT_TRUE(SaveGame::Save());
            LoadFolder();
            EXPECT_EQ(UserData::Instance.Coin, 3);
        }
    }
}
