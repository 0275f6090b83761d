// A player's very first start, as a new player meets it: the battle, then the advertising
// question, then the tutorial's texts one by one, each up long enough to be read and left by a
// tap; and no advertisement at all in that first session, the banner included. The next start
// is no first one: its banner shows.
#include <string>
#include <vector>

#include "tests/scenarios/scenario_support.h"

namespace scenario {
namespace {

class FirstSessionScenario : public ScenarioTest {
  protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        options_.clear();  // the tutorial plays
    }

    // Dump steps every 0.1 s for `seconds`, named on from `next`.
    Json DumpsFor(double seconds, int& next) const {
        Json steps = Json::array();
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            steps.push_back(Wait(0.1));
            steps.push_back(Dump("d" + std::to_string(next++) + ".json"));
        }
        return steps;
    }
};

constexpr double kQuestionAnsweredAt = 4;

TEST_F(FirstSessionScenario, BattleThenQuestionThenEveryTextAndNoAdvertisement) {
    int dumps = 0;
    Json steps = DumpsFor(kQuestionAnsweredAt, dumps);
    const int answered_at = dumps;
    steps.push_back(Click("UserAnswerNo"));
    // Three texts, each tapped 1.2 s after it was tapped to: past its 0.5 s guard.
    for (int tap = 0; tap < 3; ++tap) {
        for (const Json& step : DumpsFor(1.2 + (tap == 0 ? 1.5 : 0), dumps)) steps.push_back(step);
        steps.push_back(Json{{"tap", Json::array({0, 5})}});
    }
    for (const Json& step : DumpsFor(1, dumps)) steps.push_back(step);
    steps.push_back(Json{{"pause", true}});  // the save the next start goes on from
    steps.push_back(Json{{"pause", false}});
    RunAndDump(WriteScript("first.json", steps.dump()) + " --ads local --seed 4");

    int battle_from = -1, question_from = -1;
    std::vector<std::string> texts;  // each text once, in the order they showed
    std::vector<int> text_dumps;     // how many dumps (tenths of a second) each stayed up
    for (int i = 0; i < dumps; ++i) {
        SCOPED_TRACE("dump " + std::to_string(i));
        const Json dump = Dumped("d" + std::to_string(i) + ".json");
        ASSERT_TRUE(dump.is_object());
        EXPECT_TRUE(dump["ads"]["showing"].is_null()) << "an advertisement in the first session";
        EXPECT_TRUE(dump["ads"]["shown"].empty());
        EXPECT_EQ(dump["ads"]["banner"], false);
        if (battle_from < 0 && dump["scene"] == "3.Scene-Dev") battle_from = i;
        if (question_from < 0 && dump["consent"]["panel_shown"] == true) question_from = i;
        const Json& message = dump["tutorial"]["message"];
        if (i < answered_at) {
            EXPECT_TRUE(message.is_null()) << "a text under the question: " << message;
            continue;
        }
        if (message.is_null()) continue;
        if (texts.empty() || texts.back() != message.get<std::string>()) {
            texts.push_back(message.get<std::string>());
            text_dumps.push_back(0);
        }
        ++text_dumps.back();
    }
    ASSERT_GE(battle_from, 0) << "the battle never showed";
    ASSERT_GE(question_from, 0) << "the question never showed";
    EXPECT_LE(battle_from, question_from) << "the question came before the battle";
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "WELCOME to Brindlemoor!!!");
    EXPECT_EQ(texts[1], "Let's start with your Journey");
    for (size_t i = 0; i < 2; ++i) EXPECT_GE(text_dumps[i], 6) << texts[i] << " was not up 0.5 s";

    const Json next = RunAndDump("--ads local --seconds 6 --seed 4", "next.json");
    EXPECT_EQ(next["ads"]["banner"], true);
}

}  // namespace
}  // namespace scenario
