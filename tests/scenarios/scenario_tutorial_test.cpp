// A new game plays the first-play tutorial through the real binary, tapped through every step;
// the save then holds its completion and the next start does not show it again.
#include <fstream>
#include <string>
#include <vector>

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

constexpr const char* kWelcome = "WELCOME to Brindlemoor!!!";
constexpr const char* kStart = "Let's start with your Journey";
constexpr const char* kTouchBox =
    "Waiting until a gift box will be available and press on the CRAFT BOX to craft the new item "
    "box. The Item Box will appear in your inventory.";

// A first start as a new player sees it, dumped every 0.1 s: the question first (an app-open
// advertisement, if one shows, too), and no text under either; the press that answers the question
// is no tap of the tutorial, so each of its first three texts then waits for one of its own.
TEST_F(TutorialScenarioTest, TheFirstTextsWaitForTheQuestionAndEachWaitsForItsOwnTap) {
    Json steps = Json::array();
    int dumps = 0;
    const auto dumped_for = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            steps.push_back(Wait(0.1));
            steps.push_back(Dump("d" + std::to_string(dumps++)));
        }
    };
    dumped_for(8);
    steps.push_back(Click("UserAnswerNo"));
    dumped_for(3);
    for (int text = 0; text < 3; ++text) {
        steps.push_back(Json::parse(kTapAway));
        dumped_for(1);
    }
    RunAndDump(WriteScript("first.json", steps.dump()) + " --ads local --seed 2");
    std::vector<std::string> seen;
    std::vector<int> text_under_cover;  // the dumps showing a text under the question or an ad
    bool question_seen = false;
    for (int i = 0; i < dumps; ++i) {
        const Json dump = Dumped("d" + std::to_string(i));
        ASSERT_TRUE(dump.is_object()) << i;
        const Json& tutorial = dump["tutorial"];
        const bool question = dump["consent"]["panel_shown"] == true;
        question_seen = question_seen || question;
        if (tutorial["message"].is_null()) continue;
        if (question || !dump["ads"]["showing"].is_null()) text_under_cover.push_back(i);
        const std::string text = tutorial["message"];
        if (tutorial["waiting_tap"] == true && (seen.empty() || seen.back() != text))
            seen.push_back(text);
    }
    EXPECT_TRUE(question_seen);
    EXPECT_EQ(text_under_cover, std::vector<int>{});
    EXPECT_EQ(seen, (std::vector<std::string>{kWelcome, kStart, kTouchBox}));
}

// The boss tutorial starting beside another: the first-play tutorial at its first bubble or at its
// craft hand, or an idle hint's hand. It waits until that one ends, each is recorded for good, and
// neither comes back at the next start, nor at the next quota.
struct RaceCase {
    const char* name;
    const char* save;  // the start's; empty for a new game
    int texts_tapped;  // of the first-play tutorial, before the quota
    Json message_at_quota;
    bool hand_at_quota;
};

void PrintTo(const RaceCase& race, std::ostream* out) {
    *out << race.name;
}

class TutorialRaceScenario : public TutorialScenarioTest,
                             public testing::WithParamInterface<RaceCase> {};

TEST_P(TutorialRaceScenario, BothAreRecordedAndNeitherRunsAgain) {
    const RaceCase& race = GetParam();
    if (*race.save) {
        fs::create_directories(Path("data"));
        std::ofstream(Path("data") / "data.dat") << race.save;
    }
    Json steps = Json::array({Wait(3)});
    for (int text = 0; text < race.texts_tapped; ++text)
        steps = Steps({steps, Json::parse(kTapAway), Wait(1)});
    // The quota of the first level falls after 150 to 170 s.
    steps = Steps({steps, Wait(200), Dump("quota.json")});
    for (int tap = 0; tap < 60; ++tap) steps = Steps({steps, Json::parse(kTapAway), Wait(1)});
    const Json end = RunAndDump(WriteScript("race.json", steps.dump()) + " --seed 2");

    const Json quota = Dumped("quota.json");
    ASSERT_EQ(quota["battle"]["boss_notice"], true) << "the quota was not reached";
    EXPECT_EQ(quota["tutorial"]["id"], "HowToCallBoss");
    EXPECT_EQ(quota["tutorial"]["message"], race.message_at_quota);
    EXPECT_EQ(quota["tutorial"]["hand"].is_object(), race.hand_at_quota);

    EXPECT_EQ(end["tutorial"]["completed"], Json::array({"HowToPlayGame", "HowToCallBoss"}));
    EXPECT_EQ(end["user_data"]["tutorial_data"],
              Json::parse(R"([{"id": 1, "state": true}, {"id": 4, "state": true}])"));

    // The next start, to its quota and beyond, idle: only idle hints, never a bubble.
    Json again = Json::array();
    for (int i = 0; i < 40; ++i) again = Steps({again, Wait(5), Dump("again" + std::to_string(i))});
    RunAndDump(WriteScript("again.json", again.dump()) + " --seed 2", "again_end.json");
    bool quota_again = false;
    std::vector<std::string> shown_again;  // "second: id" of each dump with a bubble or either
    for (int i = 0; i < 40; ++i) {
        const Json dump = Dumped("again" + std::to_string(i));
        quota_again = quota_again || dump["battle"]["boss_notice"] == true;
        const Json& tutorial = dump["tutorial"];
        if (!tutorial["message"].is_null() || tutorial["id"] == "HowToPlayGame" ||
            tutorial["id"] == "HowToCallBoss")
            shown_again.push_back(std::to_string(5 * i + 5) + ": " + tutorial["id"].dump());
    }
    EXPECT_TRUE(quota_again);
    EXPECT_EQ(shown_again, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Races, TutorialRaceScenario,
    testing::Values(RaceCase{"AtTheFirstPlayBubble", "", 0, kWelcome, false},
                    RaceCase{"AtTheFirstPlayHand", "", 3, nullptr, true},
                    RaceCase{"AtAnIdleHint", R"({"tutorial_data":[{"id":1,"state":true}]})", 0,
                             nullptr, true}),
    [](const testing::TestParamInfo<RaceCase>& info) { return info.param.name; });

}  // namespace
}  // namespace scenario
