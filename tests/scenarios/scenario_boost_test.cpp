// A boost bought through `brindlemoor run --headless`: its row and the main screen's icon in the
// dump, and a restart from that save that finds every boost available again.
#include <string>

#include "tests/scenarios/scenario_support.h"

namespace {

using scenario::Json;
using scenario::ScenarioTest;

class BoostScenario : public ScenarioTest {};

TEST_F(BoostScenario, ABoughtBoostActsUntilTheRestartWhichFindsItAvailable) {
    const Json steps = Json::array({
        {{"wait", 200}},
        {{"click", "InteractBoost"}},
        {{"click", "InteractBuyBoost_IncreaseDef"}},
        {{"click", "InteractCloseBoost"}},
        {{"wait", 10}},
    });
    const Json bought = RunAndDump(WriteScript("buy.json", steps.dump()) + " --seed 5");
    ASSERT_TRUE(bought.is_object());
    const Json& guardian = bought["boosts"]["IncreaseDef"];
    EXPECT_EQ(guardian["state"], "active");
    EXPECT_EQ(guardian["time_left"], 50);
    EXPECT_EQ(guardian["currency"], "Coins");
    EXPECT_EQ(bought["boosts"]["NeverMiss"]["state"], "available");
    EXPECT_EQ(bought["boost_icons"], Json::array({"IncreaseDef"}));
    EXPECT_EQ(bought["contains"]["value_boost_def"], 2.0);

    // The same save, a new start: boosts are not kept.
    const Json restarted = RunAndDump("--seconds 5 --seed 5", "restart.json");
    ASSERT_TRUE(restarted.is_object());
    ASSERT_TRUE(restarted["boosts"].is_object());
    for (const auto& [name, boost] : restarted["boosts"].items()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(boost["state"], "available");
    }
    EXPECT_EQ(restarted["boost_icons"], Json::array());
    EXPECT_EQ(restarted["contains"]["value_boost_def"], 1.0);
}

}  // namespace
