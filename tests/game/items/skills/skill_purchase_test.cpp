// Buying a skill level from its row: what is paid, what is saved, what the hero becomes and
// what the row shows afterwards, for every way a price can go.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/world.h"
#include "engine/json/record.h"
#include "engine/storage/files.h"
#include "game/battle/hero/player.h"
#include "game/battle/loop/game_manager.h"
#include "game/core/flow/app_manager.h"
#include "game/core/save/save_game.h"
#include "game/core/save/user_data.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/items/skills/skill_property.h"
#include "game/items/skills/skills_layout.h"
#include "tests/game/game_state_fixture.h"

namespace {

using Id = Currency::CurrencyId;
constexpr int32_t kDamage = 2;  // IncreaseDamage

// UpgradeStep stores its currency as a plain integer, so the enum is cast here and the cases can
// name it.
UpgradeStep Step(float value, Id currency, int32_t price) {
    return {value, static_cast<int32_t>(currency), price};
}

// The rows fill this aggregate by position, so a field added or moved here must be added or moved
// in each row of kCases. Fields up to reward are the starting state and the action; the rest is
// what must hold afterwards.
struct Case {
    const char* name;
    std::vector<UpgradeStep> steps;
    int32_t coins, gems;
    int32_t owned_level;  // bought before, with its step's value
    bool reward = false;  // the advertisement's reward arrives instead of a press
    // After:
    int32_t saved_level;
    // Values are fractions while the texts show percent: 0.05 reads as 5.
    float saved_value;
    int32_t coins_after, gems_after;
    const char* level_text;
    const char* description;
    const char* next_text;
    const char* price_text;
    bool at_max;
};

// Level 1 costs 40 and gives 0.05, level 2 costs 50 and gives 0.1. With 100 coins one purchase
// leaves 60, and the row then shows level 2's price of 50.
const std::vector<UpgradeStep> kTwoCoinLevels{Step(0.05f, Id::Coins, 40),
                                              Step(0.1f, Id::Coins, 50)};

// The amounts sit at the limits: 39 coins against a price of 40 buy nothing, while 5 gems against
// 5 and 50 coins against 50 buy and leave 0. Free keeps its 3 coins although its step names a
// price of 10, so there the currency decides and not the number.
const Case kCases[] = {
    {"CoinsEnough", kTwoCoinLevels, 100, 0, 0, false, 1, 0.05f, 60, 0,
     "Lv.<color=#FFFDAE>1</color>", "+<color=#FFF800>5</color>% Enhanced Damage",
     "Next: <color=#FFF800>10</color>%", "50", false},
    {"CoinsNotEnough", kTwoCoinLevels, 39, 0, 0, false, 0, 0, 39, 0, "Lv.<color=#FFFDAE>0</color>",
     "+<color=#FFF800>0</color>% Enhanced Damage", "Next: <color=#FFF800>5</color>%", "40", false},
    {"Gems",
     {Step(0.05f, Id::Gems, 5), Step(0.1f, Id::Gems, 8)},
     0,
     5,
     0,
     false,
     1,
     0.05f,
     0,
     0,
     "Lv.<color=#FFFDAE>1</color>",
     "+<color=#FFF800>5</color>% Enhanced Damage",
     "Next: <color=#FFF800>10</color>%",
     "8",
     false},
    {"Free",
     {Step(0.05f, Id::Free, 10), Step(0.1f, Id::Free, 10)},
     3,
     0,
     0,
     false,
     1,
     0.05f,
     3,
     0,
     "Lv.<color=#FFFDAE>1</color>",
     "+<color=#FFF800>5</color>% Enhanced Damage",
     "Next: <color=#FFF800>10</color>%",
     "Free",
     false},
    // A price of 0 asks an advertisement whatever its currency; none is ready yet.
    {"PriceZeroAsksAnAd",
     {Step(0.05f, Id::Coins, 0)},
     100,
     0,
     0,
     false,
     0,
     0,
     100,
     0,
     "Lv.<color=#FFFDAE>0</color>",
     "+<color=#FFF800>0</color>% Enhanced Damage",
     "Next: <color=#FFF800>5</color>%",
     "0",
     false},
    {"AdsNotReady",
     {Step(0.05f, Id::Ads, 0)},
     100,
     0,
     0,
     false,
     0,
     0,
     100,
     0,
     "Lv.<color=#FFFDAE>0</color>",
     "+<color=#FFF800>0</color>% Enhanced Damage",
     "Next: <color=#FFF800>5</color>%",
     "Watch",
     false},
    {"AdRewardEarned",
     {Step(0.05f, Id::Ads, 0), Step(0.1f, Id::Coins, 50)},
     0,
     0,
     0,
     true,
     1,
     0.05f,
     0,
     0,
     "Lv.<color=#FFFDAE>1</color>",
     "+<color=#FFF800>5</color>% Enhanced Damage",
     "Next: <color=#FFF800>10</color>%",
     "50",
     false},
    // The row keeps the last level's value and price once it is at the top.
    {"LastLevel", kTwoCoinLevels, 50, 0, 1, false, 2, 0.1f, 0, 0, "Lv.<color=#FFFDAE>2</color>",
     "+<color=#FFF800>10</color>% Enhanced Damage", "Next: <color=#FFF800>10</color>%", "50", true},
    {"WithoutDetails",
     {},
     100,
     0,
     0,
     false,
     0,
     0,
     100,
     0,
     "Lv.<color=#FFFDAE>0</color>",
     "+<color=#FFF800>0</color>% Enhanced Damage",
     "Next: <color=#FFF800>0</color>%",
     "Free",
     true},
};

// GameStateTest is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SkillPurchaseTest : public GameStateTest, public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        StartSaveFolder(folder_);
        // Build needs the hero's statistics from this data. A fatal failure in SetUp keeps the
        // test body from running without them.
        ASSERT_EQ(AppManager::LoadGameData(std::string(BRINDLEMOOR_CONTENT_DIR) + "/data").error,
                  "");
    }

    // The battle's hero, the skill bought before, and the row.
    SkillProperty& Build(const Case& c) {
        // The skill is made from the case and not taken from the loaded data, so the prices here
        // do not depend on the shipped ones.
        Skill skill;
        skill.id = kDamage;
        skill.steps = c.steps;
        UserData::Instance.Coin = c.coins;
        UserData::Instance.Diamond = c.gems;
        // The owned level is stored before the hero's skill values and the row are set up, so that
        // both start from it.
        if (c.owned_level > 0)
            UserData::Instance.SetSkill(kDamage, c.owned_level,
                                        skill.StepOfLevel(c.owned_level).value);
        // CreateGameObject takes no world; the open scope is what places these objects in world_.
        engine::World::BuildScope scope(world_);
        engine::CreateGameObject("events").AddComponent<ActionEventDispatcher>();
        auto& manager = engine::CreateGameObject("game").AddComponent<GameManager>();
        Player& hero = engine::CreateGameObject("hero").AddComponent<Player>();
        hero.Init();
        hero.InitData(AppManager::GetPlayerStats(1));
        // The bases are noted after InitData has set them, giving the test a figure to work out
        // the expected damage from.
        base_damage_ = {Player::MIN_DAMAGE.BaseValue, Player::MAX_DAMAGE.BaseValue};
        hero.InitHeroSkillValue();
        manager.player = &hero;
        SkillProperty& row = *MakeSkillRow(nullptr).GetComponent<SkillProperty>();
        row.Init(skill);
        return row;
    }

    // What the file holds for the skill: its level and value.
    std::pair<int32_t, float> Saved() const {
        // A refused purchase may leave no file at all, which counts as level 0 with value 0, just
        // what those cases expect. Reading the file rather than UserData::Instance shows that a
        // purchase was really written.
        const std::optional<std::string> text = engine::files::ReadText(SaveGame::file_path);
        if (!text) return {0, 0};
        const UserData file = *engine::json::Parse<UserData>(*text).value;
        return {file.GetLevelSkill(kDamage), file.GetValueSkill(kDamage)};
    }

    // Members are destroyed in reverse order, so the world and its objects are gone before the
    // scratch folder is.
    ScratchFolder folder_{"skill"};
    engine::World world_{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    std::pair<float, float> base_damage_;
};

TEST_P(SkillPurchaseTest, PressTheBuyButton) {
    const Case& c = GetParam();
    SkillProperty& row = Build(c);
    // The reward case calls the completion directly, since no advertisement is ready in the test.
    // Otherwise the press happens if the button allows it, as for a player; WithoutDetails has a
    // disabled button and so never reaches InteractBuy.
    if (c.reward)
        row.OnBuyCompleted2();
    else if (row.buy_btn->IsInteractable())
        row.InteractBuy();

    const auto [level, value] = Saved();
    EXPECT_EQ(level, c.saved_level);
    EXPECT_FLOAT_EQ(value, c.saved_value);
    // Memory must agree with the file: after a refused purchase both still hold the old level.
    EXPECT_EQ(UserData::Instance.GetLevelSkill(kDamage), c.saved_level);
    EXPECT_EQ(UserData::Instance.Coin, c.coins_after);
    EXPECT_EQ(UserData::Instance.Diamond, c.gems_after);
    // Both damage stats carry the owned value at once.
    EXPECT_NEAR(Player::MIN_DAMAGE.Value(), base_damage_.first * (1 + c.saved_value), 1e-3f);
    // The new value replaces the old one and is not added to it: LastLevel goes from 0.05 to 0.1
    // and expects the base times 1.1, not 1.15.
    EXPECT_NEAR(Player::MAX_DAMAGE.Value(), base_damage_.second * (1 + c.saved_value), 1e-3f);

    EXPECT_EQ(row.txt_lvl->text, c.level_text);
    EXPECT_EQ(row.txt_description->text, c.description);
    EXPECT_EQ(row.txt_next_value->text, c.next_text);
    EXPECT_EQ(row.txt_price->text, c.price_text);
    // The maximum mark and the buying part exclude each other, so both are compared with the same
    // flag.
    EXPECT_EQ(row.transform_max->activeSelf(), c.at_max);
    EXPECT_EQ(row.transform_unlock->activeSelf(), !c.at_max);
    // Being short of coins does not disable the button: CoinsNotEnough expects it interactable,
    // and the purchase itself refuses.
    EXPECT_EQ(row.buy_btn->interactable, !c.at_max);
    EXPECT_EQ(row.buy_btn->gameObject().name, "InteractBuySkill_IncreaseDamage");
}

// The case's name becomes part of the test's name, so it must be unique and made of letters and
// digits as gtest demands.
INSTANTIATE_TEST_SUITE_P(Cases, SkillPurchaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
