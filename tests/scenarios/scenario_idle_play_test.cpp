// Whole-game runs of what keeps idle play going: the automatic boss call, a merge onto the worn
// item, merge all in a full tab, and the full tab where nothing merges.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "tests/scenarios/scenario_support.h"

namespace {

using scenario::Json;
using scenario::ScenarioTest;
namespace fs = scenario::fs;

// Each test starts the binary from a save it wrote and judges the dumps. Where a step needs an
// item's place, a first run dumps it and a second, from the same save and seed, drags from there.
class IdlePlayScenario : public ScenarioTest {
  protected:
    // A run over a save written just before it; nodes land where the seed puts them.
    Json PlayFromSave(const std::string& save, const Json& steps, const std::string& extra = "") {
        // A test may call this more than once; the folder is emptied so that no save or setting of
        // the run before reaches the next.
        fs::remove_all(Path("data"));
        fs::create_directories(Path("data"));
        // The temporary stream closes at the end of the statement, so the save is written out
        // before the binary starts.
        std::ofstream(Path("data") / "data.dat") << save;
        return RunAndDump(WriteScript("script.json", steps.dump()) + " --seed 4 " + extra);
    }
    static Json Drag(const Json& from, const Json& to) {
        return {{"drag", {{"from", At(from)}, {"to", At(to)}, {"seconds", 0.3}}}};
    }
    static std::vector<int> Levels(const Json& nodes) {
        std::vector<int> levels;
        for (const Json& node : nodes) levels.push_back(node.at("level").get<int>());
        return levels;
    }
    static long Played(const Json& dump, const std::string& sound) {
        const Json& sounds = dump.at("sounds");
        return std::count(sounds.begin(), sounds.end(), sound);
    }
    // Refers into `dump`, which must outlive the result.
    static const Json& Weapons(const Json& dump) {
        return dump.at("inventory").at("tabs").at("Weapons");
    }
    // A weapon of `level` in the dump's tab.
    static Json ItemOf(const Json& dump, int level) {
        // The first match wins where several share the level; none gives null, which the caller
        // checks before using its place.
        for (const Json& node : Weapons(dump).at("items"))
            if (node.at("level") == level) return node;
        return nullptr;
    }
};

constexpr const char* kFresh = R"({"level_process":1})";

TEST_F(IdlePlayScenario, SwitchedOnTheBossIsCalledAtTheQuotaWithNoTapAndTheSettingIsKept) {
    const Json wait_for_quota = Json::array({Wait(200), Dump("quota.json")});
    PlayFromSave(kFresh, wait_for_quota);
    // Read before the second run, which dumps under the same name.
    const Json waiting = Dumped("quota.json");
    ASSERT_EQ(waiting["battle"]["number_enemy_killed"], waiting["battle"]["max_enemy_each_lvl"]);
    EXPECT_EQ(waiting["battle"]["boss_notice"], true) << "off by default: the boss waits";
    EXPECT_EQ(waiting["settings"]["auto_boss"], false);

    // The waits add up to 3 + 197 = 200 seconds, as in the run before, so both quota dumps come at
    // about the same point.
    const Json switched =
        Steps({Wait(3), Click("InteractSetting"), Click("InteractAutoBoss"), Dump("switched.json"),
               Click("InteractCloseSetting"), Wait(197), Dump("quota.json")});
    PlayFromSave(kFresh, switched);
    EXPECT_EQ(Dumped("switched.json")["settings"]["auto_boss"], true);
    // The mark stands for off, so it is gone once the setting is on.
    EXPECT_EQ(Dumped("switched.json")["settings"]["auto_boss_mark"], false);
    const Json called = Dumped("quota.json");
    EXPECT_EQ(called["battle"]["boss_notice"], false);
    // There may be no enemy at the moment of the dump, and asking null for `boss` would throw. The
    // boss may also be beaten by then, which shows as level 2, so either one counts.
    const bool boss_in_play =
        called["battle"]["enemy"].is_object() && called["battle"]["enemy"]["boss"] == true;
    EXPECT_TRUE(boss_in_play || called["battle"]["level"] == 2) << called["battle"].dump();

    // The next run over the same folder calls the boss by itself too.
    const Json again = RunAndDump("--seconds 400 --seed 4");
    EXPECT_EQ(again["settings"]["auto_boss"], true);
    EXPECT_GE(again["battle"]["level"].get<int>(), 2);
}

TEST_F(IdlePlayScenario, AnItemDroppedOnTheWornItemOfItsLevelRaisesIt) {
    const std::string save = R"({"weapons":[3,5],"weapon_equipment_char_level":3})";
    PlayFromSave(save, Json::array({Wait(3), Dump("before.json")}));
    const Json before = Dumped("before.json");
    const Json slot = before["inventory"]["slots"]["Weapons"];
    const Json three = ItemOf(before, 3);
    ASSERT_TRUE(three.is_object());

    PlayFromSave(save, Json::array({Wait(3), Drag(three, slot), Wait(0.5), Dump("merged.json")}));
    const Json merged = Dumped("merged.json");
    // 3 onto 3 makes 4 in the slot and uses up the dragged item, so [3, 5] leaves [5]. A swap
    // would have left a 3 worn and two items in the tab.
    EXPECT_EQ(merged["inventory"]["equipped"]["Weapons"], 4);
    EXPECT_EQ(Levels(Weapons(merged)["items"]), (std::vector<int>{5}));
    EXPECT_EQ(Weapons(merged)["count"], 1);
    EXPECT_EQ(merged["user_data"]["weapons"], Json::array({5}));
    EXPECT_EQ(merged["user_data"]["weapon_equipment_char_level"], 4);
    EXPECT_EQ(Played(merged, "Fx_Merge"), 1);
    EXPECT_EQ(Played(merged, "Fx_Wear_Equipment"), 0) << "a merge, not a swap";
}

TEST_F(IdlePlayScenario, MergeAllInAFullTabMergesEveryPairInPlaceWithOneSound) {
    const std::string save = R"({"weapons":[1,1,2,2],"weapon_equipment_char_level":0})";
    const Json steps = Json::array(
        {Wait(3), Dump("full.json"), Click("InteractMergeAll"), Wait(0.5), Dump("merged.json")});
    PlayFromSave(save, steps);
    const Json full = Dumped("full.json");
    ASSERT_EQ(Weapons(full)["count"], Weapons(full)["capacity"]);
    // The number of merges open before the click. Each takes one item away, so 4 - 2 = 2 are left,
    // and as a 3 and a 2 make no pair the number is 0 afterwards.
    EXPECT_EQ(full["merge_all"]["merges"], 2);

    const Json merged = Dumped("merged.json");
    // 1+1 make a 2 where the first 1 lay, that 2 and the first 2 make a 3 there; a 2 is left.
    EXPECT_EQ(Levels(Weapons(merged)["items"]), (std::vector<int>{3, 2}));
    // A button merges these, not a drag through screen coordinates, so places hold to 1e-4. The
    // item left over was the fourth, index 3, and is now index 1.
    EXPECT_NEAR(Weapons(merged)["items"][0]["x"].get<double>(),
                Weapons(full)["items"][0]["x"].get<double>(), 1e-4);
    EXPECT_NEAR(Weapons(merged)["items"][1]["y"].get<double>(),
                Weapons(full)["items"][3]["y"].get<double>(), 1e-4);
    EXPECT_EQ(Weapons(merged)["count"], 2);
    std::vector<int> saved = merged["user_data"]["weapons"].get<std::vector<int>>();
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(saved, (std::vector<int>{2, 3}));
    EXPECT_EQ(Played(merged, "Fx_Merge"), 1);
    EXPECT_EQ(merged["merge_all"]["merges"], 0);
}

TEST_F(IdlePlayScenario, AFullTabWhereNothingMergesSaysSoAndTheHandPointsToTheTrash) {
    // The 12 seconds let a craft charge build up; with none, the refusal would be about that and
    // not about space.
    const Json craft = Json::array({Wait(12), Click("InteractCraftItem"), Wait(1), Dump("a.json")});
    // The worn 3 and the tab's 4, 2, 1 and 5 are five different levels, so there is no pair to
    // merge.
    PlayFromSave(R"({"weapons":[4,2,1,5],"weapon_equipment_char_level":3})", craft);
    const Json stuck = Dumped("a.json");
    EXPECT_EQ(stuck["ui"]["message"],
              "No space for weapon!!!\nNothing merges: drag one to the trash.");
    const Json& hand = stuck["tutorial"]["hand"];
    ASSERT_TRUE(hand.is_object()) << stuck["tutorial"].dump();
    // The hand's target is an [x, y] pair while the bin is an object, hence the array built from
    // its two members.
    EXPECT_EQ(hand["moving_to"],
              Json::array({stuck["inventory"]["delete"]["x"], stuck["inventory"]["delete"]["y"]}));
    EXPECT_EQ(Weapons(stuck)["boxes"].size(), 0u) << "the craft was refused";

    // An item of the worn item's level can still merge: the plain message, no hand.
    PlayFromSave(R"({"weapons":[4,2,1,3],"weapon_equipment_char_level":3})", craft);
    const Json open = Dumped("a.json");
    EXPECT_EQ(open["ui"]["message"], "No space for weapon!!!");
    EXPECT_TRUE(open["tutorial"]["hand"].is_null());
}

}  // namespace
