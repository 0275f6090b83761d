// Nothing a player reads is covered in the battle: with all five boosts running, in the fight
// with each boss (each size, and the level label one and two digits wide), the texts on screen
// and the boosts' row stand clear of each other.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/scenarios/scenario_support.h"

namespace scenario {
namespace {

constexpr const char* kBoosts[] = {"IncreaseDamage", "IncreaseDef", "IncreaseGold",
                                   "IncreaseRateDropGold", "NeverMiss"};

struct Box {
    std::string name;
    double x, y, width, height;
};

Box BoxOf(const std::string& name, const Json& rect) {
    return {name, rect.at("x"), rect.at("y"), rect.at("width"), rect.at("height")};
}

// Touching edges are no overlap.
bool Overlap(const Box& a, const Box& b) {
    constexpr double kTouch = 1e-3;
    return a.x + kTouch < b.x + b.width && b.x + kTouch < a.x + a.width &&
           a.y + kTouch < b.y + b.height && b.y + kTouch < a.y + a.height;
}

bool Inside(const Box& inner, const Box& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

class LayoutScenarioTest : public ScenarioTest, public testing::WithParamInterface<int> {
  protected:
    // A player of `level` with the coins and gems for every boost, wearing gear strong enough to
    // reach the quota but not to fell the boss at once, who has answered the advertising
    // question before.
    void WriteSave(int level) const {
        fs::create_directories(Path("data"));
        Json save = {{"Coin", 5000}, {"Diamond", 50}, {"level_process", level}};
        for (const char* slot : {"weapon", "armor", "shield", "trinket"})
            save[std::string(slot) + "_equipment_char_level"] = std::min(level, 10);
        std::ofstream(Path("data") / "data.dat") << save.dump();
        const Json answer = {{"PersonalizationAdsUser_Statement", true},
                             {"PersonalizationAdsUser_Answer", false}};
        std::ofstream(Path("data") / "prefs.json")
            << Json{{"PersonalizationAdsUser_Statement", {{"string", answer.dump()}}}}.dump();
    }

    // The quota, the five boosts (two paid by a watched advertisement), then the boss.
    static Json BossFightWithEveryBoost() {
        Json steps = Steps({Wait(175), Click("InteractBoost"), Wait(0.5)});
        for (const std::string boost : kBoosts) {
            steps.push_back(Click("InteractBuyBoost_" + boost));
            steps.push_back(Wait(0.3));
            if (boost == "IncreaseDamage" || boost == "IncreaseGold")
                steps = Steps({steps, Json{{"ad", "finish"}}, Wait(1.5)});
        }
        return Steps(
            {steps, Click("InteractCloseBoost"), Wait(0.5), Click("InteractReleaseBoss"), Wait(9)});
    }
};

TEST_P(LayoutScenarioTest, TheBossFightWithFiveBoostsCoversNoText) {
    const int level = GetParam();
    WriteSave(level);
    const Json dump = RunAndDump(WriteScript("fight.json", BossFightWithEveryBoost().dump()) +
                                 " --ads local --seconds 1");
    ASSERT_TRUE(dump["battle"]["enemy"].is_object());
    ASSERT_TRUE(dump["battle"]["enemy"]["boss"]) << "the boss of level " << level;
    ASSERT_EQ(dump["boost_icons"].size(), 5u);
    ASSERT_TRUE(dump["ads"]["banner"]);

    std::vector<Box> boxes;
    for (const Json& text : dump["texts"]) {
        const Box box = BoxOf(text["name"], text["rect"]);
        if (box.y + box.height > 2.4 && box.y < 7.2) boxes.push_back(box);  // the battle band
    }
    boxes.push_back(BoxOf("boost_row", dump["boost_row"]));
    const Box strip{"banner_strip", -0.2, 6.06, 3.0, 0.48};  // where docs/run.md puts it
    const auto has = [&](const std::string& prefix) {
        for (const Box& box : boxes)
            if (box.name.rfind(prefix, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(has("HpNumber_boss_")) << "the boss's bar is shown";
    EXPECT_TRUE(has("LevelLabel"));
    for (const Box& box : boxes)  // the banner's own label stands on it
        EXPECT_TRUE(Inside(box, strip) || !Overlap(box, strip))
            << box.name << " at level " << level;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(Overlap(boxes[i], boxes[j]))
                << boxes[i].name << " and " << boxes[j].name << " at level " << level;
}

// The bar's five labels read left to right; its dots light with what the player can pay.
TEST_F(ScenarioTest, TheBottomBarLabelsItsButtonsAndDotsWhatCanBeBoughtNow) {
    struct Case {
        int coins, gems;
        bool shop, gears, skills, boosts;
    };
    for (const Case& c :
         {Case{0, 0, false, false, false, false}, Case{30, 0, false, true, false, true},
          Case{5000, 5, true, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.coins << " coins, " << c.gems << " gems");
        fs::remove_all(Path("data"));
        fs::create_directories(Path("data"));
        std::ofstream(Path("data") / "data.dat")
            << Json{{"Coin", c.coins}, {"Diamond", c.gems}, {"level_process", 1}}.dump();
        const Json dump = RunAndDump("--seconds 2");
        std::vector<std::pair<double, std::string>> labels;
        for (const Json& text : dump["texts"])
            if (text["name"].get<std::string>().ends_with("Label") && text["rect"]["y"] < -7)
                labels.emplace_back(text["rect"]["x"], text["text"]);
        std::sort(labels.begin(), labels.end());
        std::vector<std::string> read;
        for (const auto& label : labels) read.push_back(label.second);
        EXPECT_EQ(read, (std::vector<std::string>{"Shop", "Gears", "Craft", "Skills", "Boosts"}));
        const Json& dots = dump["craft"]["dots"];
        EXPECT_EQ(dots["Shop"], c.shop);
        EXPECT_EQ(dots["Gears"], c.gears);
        EXPECT_EQ(dots["Skills"], c.skills);
        EXPECT_EQ(dots["Boosts"], c.boosts);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, LayoutScenarioTest, testing::Range(1, 13));

}  // namespace
}  // namespace scenario
