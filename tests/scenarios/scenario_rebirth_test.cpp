// The rebirth played through the binary: from level 100 the character dialog's button opens
// it, a second question is asked, and the battle starts again at level 1 from the save with the
// bonus; a later start reads it back. And the bonus earns: the same seeded minutes at level 1
// bring more coins to a hero reborn than to one who never was.
#include <fstream>

#include "tests/scenarios/scenario_support.h"

namespace scenario {
namespace {

using RebirthScenario = ScenarioTest;

const char kWellOn[] =
    R"({"Coin":12345,"Diamond":7,"level_process":100,"weapons":[3,4],"armor_box":[1],)"
    R"("weapon_equipment_char_level":9,"player_skill_data":[{"id":2,"level":3,"value":0.15}],)"
    R"("player_gear_data":[{"id":5,"level":2,"value":2.0}]})";

TEST_F(RebirthScenario, FromLevelOneHundredTheCharacterDialogLeadsToAStartAgainThatIsKept) {
    fs::create_directories(Path("data"));
    std::ofstream(Path("data") / "data.dat") << kWellOn;
    const Json play = Steps({
        Wait(3),
        Click("InteractCharInformation"),
        Dump("open.json"),
        Click("InteractRebirth"),
        Click("InteractStartRebirth"),
        Dump("asked.json"),
        Click("InteractConfirmRebirth"),
        Wait(6),
    });
    const Json end = RunAndDump(WriteScript("play.json", play.dump()) + " --seed 2");
    const Json open = Dumped("open.json");
    EXPECT_EQ(open.at("rebirth").at("available"), true);
    EXPECT_EQ(open.at("rebirth").at("entry"), true);
    const Json asked = Dumped("asked.json");
    EXPECT_EQ(asked.at("dialog"), "Rebirth");
    EXPECT_EQ(asked.at("rebirth").at("dialog").at("confirming"), true);
    EXPECT_EQ(asked.at("rebirth").at("bonus_after"), 0.5);

    const Json& progress = end.at("user_data");
    EXPECT_EQ(progress.at("level_process"), 1);
    EXPECT_EQ(progress.at("Coin").get<int>(), end.at("ui").at("coins_shown").get<int>());
    EXPECT_LT(progress.at("Coin").get<int>(), 100);  // only what the new fights brought
    EXPECT_EQ(progress.at("Diamond"), 7);
    EXPECT_EQ(progress.at("weapons"), Json::array());
    EXPECT_EQ(progress.at("armor_box"), Json::array());
    EXPECT_EQ(progress.at("weapon_equipment_char_level"), 0);
    EXPECT_EQ(progress.at("player_skill_data"), Json::array());
    EXPECT_EQ(progress.at("player_gear_data"), Json::array());
    EXPECT_EQ(progress.at("rebirth_count"), 1);
    EXPECT_EQ(progress.at("rebirth_bonus"), 0.5);
    EXPECT_EQ(end.at("battle").at("level"), 1);
    EXPECT_EQ(end.at("hero").at("stats").at("MIN_DAMAGE"), 6.0);  // the bare hero again
    EXPECT_EQ(end.at("contains").at("Inventory_weapon_quantity_added"), 0);

    const Json again = RunAndDump(
        WriteScript("again.json", Steps({Wait(3), Click("InteractCharInformation")}).dump()),
        "again_dump.json");
    EXPECT_EQ(again.at("rebirth").at("count"), 1);
    EXPECT_EQ(again.at("rebirth").at("bonus"), 0.5);
    EXPECT_EQ(again.at("rebirth").at("available"), false);
    EXPECT_EQ(again.at("rebirth").at("entry"), true);
}

TEST_F(RebirthScenario, AHeroRebornEarnsMoreCoinsInTheSameSeededMinutes) {
    const auto coins_with_bonus = [this](const char* bonus) {
        fs::remove_all(Path("data"));
        fs::create_directories(Path("data"));
        std::ofstream(Path("data") / "data.dat")
            << R"({"rebirth_count":1,"rebirth_bonus":)" << bonus << "}";
        const Json end = RunAndDump("--seed 4 --seconds 240");
        EXPECT_EQ(end.at("battle").at("level"), 1);
        return end.at("user_data").at("Coin").get<int>();
    };
    const int plain = coins_with_bonus("0");
    const int reborn = coins_with_bonus("1.0");
    ASSERT_GT(plain, 0);
    // Twice each drop, and faster kills: well over one and a half times as much.
    EXPECT_GT(reborn, plain * 3 / 2) << plain << " " << reborn;
}

}  // namespace
}  // namespace scenario
