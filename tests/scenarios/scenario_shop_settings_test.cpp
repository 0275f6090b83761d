// A player watches a rewarded advertisement for gems, spends them on a coin pack, mutes the music
// and starts the game again: the gems, the coins and the silence are all still there.
#include "tests/scenarios/scenario_support.h"

namespace scenario {
namespace {

class ShopSettingsScenario : public ScenarioTest {};

TEST_F(ShopSettingsScenario, GemsFromAnAdBuyCoinsAndTheMutedMusicSurviveARestart) {
    // A first start: the battle with the ad question over it at once, no advertisement first;
    // the rewarded one has loaded by the time the question is answered.
    const Json play = Json::array({
        {{"wait", 3}},
        {{"click", "UserAnswerNo"}},
        {{"click", "InteractShop"}},
        {{"click", "InteractAdDiamondPack_0"}},
        {{"ad", "finish"}},
        {{"wait", 3}},
        {{"dump", Path("watched.json").string()}},
        {{"click", "InteractBuyCoinPack_0"}},
        {{"wait", 3}},
        {{"click", "InteractCloseShop"}},
        {{"click", "InteractSetting"}},
        {{"click", "InteractMuteMusic"}},
    });
    const Json first = RunAndDump(WriteScript("play.json", play.dump()) + " --ads local --seed 1");
    const Json watched = ReadJson(Path("watched.json"));
    const int gems_won = watched.at("user_data").at("Diamond").get<int>();
    ASSERT_EQ(gems_won, 5);  // the rewarded prize, exactly the first coin pack's price
    EXPECT_EQ(first.at("user_data").at("Diamond"), 0);
    EXPECT_GE(first.at("user_data").at("Coin").get<int>(),
              watched.at("user_data").at("Coin").get<int>() + 500);
    EXPECT_EQ(first.at("settings").at("IsMusicOn"), false);

    // The answer is kept too: no question this time, so the settings open at once.
    const Json reopen = Json::array({{{"wait", 6}}, {{"click", "InteractSetting"}}});
    const Json again = RunAndDump(
        WriteScript("again.json", reopen.dump()) + " --ads local --seed 1", "again_dump.json");
    EXPECT_EQ(again.at("consent").at("answered"), true);
    EXPECT_EQ(again.at("consent").at("panel_shown"), false);
    EXPECT_EQ(again.at("user_data").at("Diamond"), 0);
    EXPECT_GE(again.at("user_data").at("Coin").get<int>(),
              first.at("user_data").at("Coin").get<int>());
    EXPECT_EQ(again.at("settings").at("IsMusicOn"), false);
    EXPECT_EQ(again.at("settings").at("music_mark"), true);
}

}  // namespace
}  // namespace scenario
