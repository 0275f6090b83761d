// A new game plays the first-play tutorial through the real binary, tapped through every step;
// the save then holds its completion and the next start does not show it again.
#include <string>

#include "tests/scenarios/scenario_support.h"

namespace scenario {
namespace {

class TutorialScenarioTest : public ScenarioTest {
  protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        options_.clear();
    }
};

constexpr const char* kTapAway = R"({"tap": [0, 5]})";  // the battle band: nothing to press

TEST_F(TutorialScenarioTest, TheFirstPlayTutorialIsTappedThroughSavedAndNotShownAgain) {
    const std::string tap = std::string(kTapAway) + ", ";
    const auto wait = [](const char* seconds) {
        return std::string(R"({"wait": )") + seconds + "}, ";
    };
    const auto dump = [this](const char* name) {
        return R"({"dump": ")" + Path(name).string() + R"("}, )";
    };
    const std::string craft_box = R"({"click": "InteractCraftItem"}, )";
    // Three welcome texts, two craft boxes (each after its text), the merge and the equip.
    const std::string steps =
        "[" + wait("3") + dump("welcome.json") + tap + wait("0.7") + tap + wait("0.7") + tap +
        wait("13") + dump("craft.json") + craft_box + wait("1.5") + tap + wait("13") + craft_box +
        wait("1.5") + dump("merge_text.json") + tap + wait("1.5") + dump("merge.json") + tap +
        wait("1.5") + tap + wait("1.5") + dump("equip.json") + tap + R"({"wait": 1}])";
    const Json end = RunAndDump(WriteScript("tutorial.json", steps) + " --seed 2");

    const Json welcome = ReadJson(Path("welcome.json"))["tutorial"];
    EXPECT_EQ(welcome["id"], "HowToPlayGame");
    EXPECT_EQ(welcome["message"], "WELCOME to Brindlemoor!!!");
    EXPECT_EQ(welcome["waiting_tap"], true);
    const Json craft = ReadJson(Path("craft.json"));
    ASSERT_TRUE(craft["tutorial"]["hand"].is_object()) << craft["tutorial"].dump();
    EXPECT_TRUE(craft["tutorial"]["hand"]["moving_to"].is_null());
    EXPECT_EQ(ReadJson(Path("merge_text.json"))["tutorial"]["message"],
              "Drag the first item in your inventory and move to the second item at the same "
              "level to merge both of them and make a new item with the highest level.");
    EXPECT_TRUE(ReadJson(Path("merge.json"))["tutorial"]["hand"]["moving_to"].is_array());
    const Json equip = ReadJson(Path("equip.json"))["tutorial"];
    ASSERT_TRUE(equip["hand"].is_object()) << equip.dump();
    EXPECT_TRUE(equip["hand"]["moving_to"].is_array());

    EXPECT_EQ(end["tutorial"]["id"], "None");
    EXPECT_EQ(end["tutorial"]["completed"], Json::array({"HowToPlayGame"}));
    EXPECT_EQ(end["user_data"]["tutorial_data"], Json::parse(R"([{"id": 1, "state": true}])"));

    const Json again = RunAndDump("--seconds 4", "again.json");
    EXPECT_EQ(again["tutorial"]["id"], "None");
    EXPECT_TRUE(again["tutorial"]["message"].is_null());
}

// The option keeps the save as it was: nothing is recorded for a run that skipped it.
TEST_F(TutorialScenarioTest, NoTutorialLeavesTheSaveWithoutTutorials) {
    const Json skipped = RunAndDump("--no-tutorial --seconds 4", "skipped.json");
    EXPECT_EQ(skipped["tutorial"]["completed"], Json::array({"HowToPlayGame", "HowToCallBoss"}));
    EXPECT_EQ(skipped["user_data"]["tutorial_data"], Json::array());
    const Json next = RunAndDump("--seconds 4", "next.json");
    EXPECT_EQ(next["tutorial"]["id"], "HowToPlayGame");
    EXPECT_EQ(next["tutorial"]["message"], "WELCOME to Brindlemoor!!!");
}

}  // namespace
}  // namespace scenario
