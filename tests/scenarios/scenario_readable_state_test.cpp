// What the screen tells a new player, read back from the dumps of whole-game runs: the level on
// every item, worn or held, the slot marks, the kill count, what the boss and craft buttons say
// when they cannot act yet, the level rise and the hero's fall.
#include <algorithm>
#include <fstream>
#include <string>

#include "tests/scenarios/scenario_support.h"

namespace {

using scenario::Json;
using scenario::ScenarioTest;

constexpr const char* kTabs[] = {"Weapons", "Armor", "Shield", "Trinket"};

class ReadableStateScenario : public ScenarioTest {
  protected:
    // `count` dumps `every` seconds apart, named `prefix` + index.
    Json DumpsEvery(const std::string& prefix, double every, int count) const {
        Json steps = Json::array();
        for (int i = 0; i < count; ++i) {
            steps.push_back({{"wait", every}});
            steps.push_back(Dump(prefix + std::to_string(i) + ".json"));
        }
        return steps;
    }
    // The first of those dumps that `pick` accepts, or null.
    template <class Pick>
    Json FirstDumped(const std::string& prefix, int count, Pick pick) const {
        for (int i = 0; i < count; ++i) {
            Json dump = Dumped(prefix + std::to_string(i) + ".json");
            if (pick(dump)) return dump;
        }
        return nullptr;
    }

    // Three armor boxes crafted into the armor tab, the first of them opened.
    static Json CraftArmor() {
        return Json::array({Wait(20), Click("InteractTabArmor"), Click("InteractCraftItem"),
                            Click("InteractCraftItem"), Click("InteractCraftItem"), Wait(1)});
    }
};

TEST_F(ReadableStateScenario, ItemsShowTheirLevelAndTheSlotThatTakesTheHeldOneGlows) {
    Json steps = CraftArmor();
    steps.push_back(Dump("boxes.json"));
    PlayNewGame(steps);
    const Json boxes = Dumped("boxes.json")["inventory"]["tabs"]["Armor"]["boxes"];
    ASSERT_EQ(boxes.size(), 3u);
    for (const Json& box : boxes) EXPECT_TRUE(box["label"].is_null()) << "a box shows no level";

    for (const Json& box : boxes) steps.push_back({{"tap", At(box)}});
    const Json slot = Dumped("boxes.json")["inventory"]["slots"]["Armor"];
    steps.push_back({{"wait", 1}});
    steps.push_back(Dump("items.json"));
    steps.push_back({{"press", At(boxes[0])}});
    steps.push_back({{"move", Json::array({0, -2})}});
    steps.push_back({{"move", At(slot)}});
    steps.push_back(Dump("held.json"));
    steps.push_back({{"release", At(slot)}});
    steps.push_back({{"wait", 1}});
    steps.push_back(Dump("worn.json"));
    PlayNewGame(steps);

    const Json items = Dumped("items.json")["inventory"];
    ASSERT_EQ(items["tabs"]["Armor"]["items"].size(), 3u);
    for (const Json& item : items["tabs"]["Armor"]["items"])
        EXPECT_EQ(item["label"], std::to_string(item["level"].get<int>()));
    for (const char* tab : kTabs)
        EXPECT_EQ(items["slot_marks"][tab],
                  Json({{"outline", true}, {"highlight", false}, {"level", nullptr}}))
            << tab << ": empty, nothing held";

    const Json held = Dumped("held.json")["inventory"];
    ASSERT_FALSE(held["holding"].is_null());
    EXPECT_EQ(held["holding"]["label"], "1");
    for (const char* tab : kTabs)
        EXPECT_EQ(held["slot_marks"][tab]["highlight"], std::string(tab) == "Armor")
            << tab << ": only the slot that takes the held armor glows";

    const Json worn = Dumped("worn.json")["inventory"];
    ASSERT_EQ(worn["equipped"]["Armor"], 1);
    EXPECT_EQ(worn["slot_marks"]["Armor"],
              Json({{"outline", false}, {"highlight", false}, {"level", "1"}}));
    EXPECT_EQ(worn["slot_marks"]["Weapons"]["outline"], true);
}

TEST_F(ReadableStateScenario, CraftWithoutAChargeSaysWhenTheNextBoxIsReady) {
    PlayNewGame(Json::array({Wait(3), Click("InteractCraftItem"), Dump("empty.json")}));
    const Json empty = Dumped("empty.json");
    ASSERT_EQ(empty["craft"]["charges"], 0);
    const std::string message = empty["ui"]["message"].get<std::string>();
    const std::string refusal = "Not Have Item!!!\nNext box in ";
    ASSERT_EQ(message.substr(0, refusal.size()), refusal) << "the game's own message comes first";
    ASSERT_EQ(message.back(), 's');
    // Whole seconds, rounded up, of the time left when the button was tapped.
    const int seconds = std::stoi(message.substr(refusal.size()));
    const double left = empty["craft"]["time_left"].get<double>();
    EXPECT_GE(seconds, left);
    EXPECT_LT(seconds, left + 1.1);
}

// The quota filled, the boss called while an enemy still fights, the boss beaten: the kill bar,
// the message and the level rise's banner and sound.
TEST_F(ReadableStateScenario, KillBarBossCallAndLevelRise) {
    PlayNewGame(Steps({Wait(180), Dump("quota.json"), Click("InteractReleaseBoss"),
                       Dump("called.json"), DumpsEvery("rise", 0.5, 160)}));

    const Json quota = Dumped("quota.json");
    ASSERT_TRUE(quota["battle"]["boss_notice"]);
    EXPECT_EQ(quota["ui"]["kill_label"], "14/14");

    const Json called = Dumped("called.json");
    ASSERT_FALSE(called["battle"]["enemy"].is_null()) << "the call must come during a fight";
    EXPECT_FALSE(called["battle"]["enemy"]["boss"]);
    EXPECT_EQ(called["ui"]["message"], "The boss comes after this fight!");

    const Json risen = FirstDumped("rise", 160, [](const Json& dump) {
        return dump["battle"].is_object() && dump["battle"]["level"] == 2;
    });
    ASSERT_FALSE(risen.is_null()) << "the boss was not beaten";
    EXPECT_EQ(risen["ui"]["level_banner"], "LEVEL 2!");
    EXPECT_EQ(risen["ui"]["kill_label"], "0/14");
    const Json& sounds = risen["sounds"];
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Fx_Purchase_Coin_Completed"), sounds.end());
}

TEST_F(ReadableStateScenario, TheHeroFallSaysWhatToDo) {
    // Far past the hero's strength, so the first enemy wins.
    scenario::fs::create_directories(Path("data"));
    std::ofstream(Path("data") / "data.dat") << R"({"Coin":0,"Diamond":0,"last_id_char_played":1,)"
                                             << R"("level_process":40})";
    RunAndDump(WriteScript("script.json", DumpsEvery("fall", 0.25, 200).dump()) + " --seed 3");
    const Json fallen = FirstDumped("fall", 200, [](const Json& dump) {
        return dump["hero"].is_object() && dump["hero"]["state"] == "DIE";
    });
    ASSERT_FALSE(fallen.is_null()) << "the hero did not fall";
    EXPECT_EQ(fallen["ui"]["message"], "Your hero fell \u2014 merge and equip stronger items");
}

}  // namespace
