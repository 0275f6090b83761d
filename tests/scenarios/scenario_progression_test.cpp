// A player's progress through `brindlemoor run --headless`: coins earned in the battle buy a
// damage skill, a weapon-slot gear and a boost, the character dialog shows the stronger hero,
// and a restart from the save keeps the skill and the gear but no boost.
#include <cmath>
#include <string>

#include "tests/scenarios/scenario_support.h"

namespace {

using scenario::Json;
using scenario::ScenarioTest;

class ProgressionScenario : public ScenarioTest {
  protected:
    Json Play(const Json& steps) const {
        return RunAndDump(WriteScript("script.json", steps.dump()) + " --seed 5");
    }

    static float Stat(const Json& dump, const std::string& name) {
        return dump.at("hero").at("stats").at(name).get<float>();
    }
    static int Coins(const Json& dump) { return dump.at("user_data").at("Coin").get<int>(); }
    // The character dialog's damage line for the hero's stats in the same dump.
    static std::string DamageLine(const Json& dump) {
        return std::to_string(std::lround(Stat(dump, "MIN_DAMAGE"))) + " - " +
               std::to_string(std::lround(Stat(dump, "MAX_DAMAGE")));
    }
};

TEST_F(ProgressionScenario, BoughtSkillAndGearOutliveARestartAndTheBoostDoesNot) {
    const Json buying = Json::array({
        Wait(400),
        Dump("earned"),
        Click("InteractSkills"),
        Wait(0.3),
        Click("InteractBuySkill_IncreaseDamage"),
        Wait(0.3),
        Dump("skill"),
        Click("InteractGears"),
        Wait(0.3),
        Click("InteractBuyGear_IncreaseSlotWeapon"),
        Wait(0.3),
        Dump("gear"),
        Click("InteractBoost"),
        Wait(0.3),
        Click("InteractBuyBoost_IncreaseDef"),
        Wait(1),
        Dump("boost"),
        Click("InteractCharInformation"),
        Wait(0.3),
        Dump("character"),
    });
    Play(buying);

    const Json earned = Dumped("earned");
    ASSERT_GE(Coins(earned), 100) << "the battle earns too little for the three purchases";
    EXPECT_EQ(earned["skills"]["IncreaseDamage"]["level"], 0);
    EXPECT_EQ(earned["gears"]["IncreaseSlotWeapon"]["level"], 0);

    const Json skill = Dumped("skill");
    EXPECT_EQ(skill["dialog"], "Skills");
    EXPECT_EQ(skill["skills"]["IncreaseDamage"]["level"], 1);
    // A kill in between brings less than the price.
    EXPECT_LT(Coins(skill), Coins(earned));
    EXPECT_GT(Stat(skill, "MIN_DAMAGE"), Stat(earned, "MIN_DAMAGE"));

    const Json gear = Dumped("gear");
    EXPECT_EQ(gear["dialog"], "Gears") << "the bar button switches from the skills";
    EXPECT_EQ(gear["gears"]["IncreaseSlotWeapon"]["level"], 1);
    EXPECT_EQ(gear["inventory"]["tabs"]["Weapons"]["capacity"],
              earned["inventory"]["tabs"]["Weapons"]["capacity"].get<int>() + 1);

    const Json boost = Dumped("boost");
    EXPECT_EQ(boost["dialog"], "Boost");
    EXPECT_EQ(boost["boosts"]["IncreaseDef"]["state"], "active");
    EXPECT_EQ(boost["boost_icons"], Json::array({"IncreaseDef"}));
    EXPECT_EQ(boost["contains"]["value_boost_def"], 2.0);

    const Json character = Dumped("character");
    EXPECT_EQ(character["dialog"], "CharInfor");
    ASSERT_TRUE(character["char_info"].is_object());
    EXPECT_EQ(character["char_info"]["damage"], DamageLine(character));

    // The next start reads the save: the skill and the gear hold, every boost is available.
    const Json restarted = Play(Json::array({Wait(2), Click("InteractCharInformation")}));
    EXPECT_EQ(restarted["skills"]["IncreaseDamage"]["level"], 1);
    EXPECT_EQ(Stat(restarted, "MIN_DAMAGE"), Stat(skill, "MIN_DAMAGE"));
    EXPECT_EQ(restarted["gears"]["IncreaseSlotWeapon"]["level"], 1);
    EXPECT_EQ(restarted["inventory"]["tabs"]["Weapons"]["capacity"],
              gear["inventory"]["tabs"]["Weapons"]["capacity"]);
    for (const auto& [name, row] : restarted["boosts"].items())
        EXPECT_EQ(row["state"], "available") << name;
    EXPECT_TRUE(restarted["boost_icons"].empty());
    EXPECT_EQ(restarted["contains"]["value_boost_def"], 1.0);
    EXPECT_EQ(restarted["char_info"]["damage"], DamageLine(restarted));
}

}  // namespace
