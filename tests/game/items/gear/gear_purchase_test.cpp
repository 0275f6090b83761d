// Buying a gear level from its row: what is paid and saved, what the craft bar and the
// inventory tabs become at once, and what the row shows afterwards.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/world.h"
#include "engine/json/record.h"
#include "engine/storage/files.h"
#include "game/core/flow/app_manager.h"
#include "game/core/save/save_game.h"
#include "game/core/save/user_data.h"
#include "game/core/state/contains.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/items/crafting/ui_bottom.h"
#include "game/items/gear/gear_layout.h"
#include "game/items/gear/gear_property.h"
#include "game/items/inventory/inventory_view.h"
#include "tests/game/game_state_fixture.h"

namespace {

using Id = Currency::CurrencyId;
// Ids of the two gears the cases use. The button-name check at the end of the test treats each id
// other than kCooldown as the weapon slot gear, so a case with a third id needs that check
// extended.
constexpr int32_t kCooldown = 1, kWeaponSlots = 5;

// Takes the currency as the enum so that the tables stay readable, and casts it because the step
// holds it as a plain integer.
UpgradeStep Step(float value, Id currency, int32_t price) {
    return {value, static_cast<int32_t>(currency), price};
}

// One purchase: the state before the press, then what must hold after at most one press. The
// fields are filled by position, so a new field has to be added to each entry in the same place.
struct Case {
    const char* name;
    int32_t gear_id;
    // One step per level, the first being level 1. A step's value is the total at that level and
    // not an increment: in LastLevel, going from value 1 to value 2 leaves two added places, not
    // three.
    std::vector<UpgradeStep> steps;
    // An owned_level of 0 means nothing was bought before, and Build then leaves the gear out of
    // the user data.
    int32_t coins, gems, owned_level;
    // After:
    int32_t saved_level;
    // The step's value as configured, not rounded: 2.7 is saved even though only two places are
    // added.
    float saved_value;
    int32_t coins_after, gems_after;
    int32_t weapon_places_added;
    // The cooldown gear's value is the fraction taken off: 0.5 gives 6 * (1 - 0.5) = 3, and the
    // next step's 0.6 gives the 2.4 in the row's text.
    float craft_cooldown;  // configured 6 s
    const char* level_text;
    const char* description;
    // At the last level there is no further step, so this repeats the current total.
    const char* next_text;
    // The price of the step after the level reached: buying level 1 for 30 leaves 50 showing. At
    // the last level the final step's price stays.
    const char* price_text;
    // Also true for a gear with no steps at all, which is at its maximum from level 0.
    bool at_max;
};

// Defined above kCases because the cases copy it while they are initialized, and initialization
// within a file runs from top to bottom.
const std::vector<UpgradeStep> kSlots{Step(1, Id::Coins, 30), Step(2, Id::Coins, 50)};

const Case kCases[] = {
    {"CoinsEnough", kWeaponSlots, kSlots, 40, 0, 0, 1, 1, 10, 0, 1, 6,
     "Lv.<color=#FFFDAE>1</color>",
     "Increased 1 slot to Weapon Inventory.\nTotal: <color=#FFF800>5</color>",
     "Next: <color=#FFF800>6</color>", "50", false},
    {"CoinsNotEnough", kWeaponSlots, kSlots, 29, 0, 0, 0, 0, 29, 0, 0, 6,
     "Lv.<color=#FFFDAE>0</color>",
     "Increased 1 slot to Weapon Inventory.\nTotal: <color=#FFF800>4</color>",
     "Next: <color=#FFF800>5</color>", "30", false},
    {"Gems",
     kCooldown,
     {Step(0.5f, Id::Gems, 10), Step(0.6f, Id::Gems, 20)},
     0,
     12,
     0,
     1,
     0.5f,
     0,
     2,
     0,
     3,
     "Lv.<color=#FFFDAE>1</color>",
     "Reduce Craft Cooldown to <color=#FFF800>3</color> Second",
     "Next: <color=#FFF800>2.4</color>s",
     "20",
     false},
    // Unlike a skill, a price of 0 is paid through the currency rules: free is granted at once.
    {"FreeAtZero",
     kWeaponSlots,
     {Step(1, Id::Free, 0), Step(2, Id::Coins, 50)},
     0,
     0,
     0,
     1,
     1,
     0,
     0,
     1,
     6,
     "Lv.<color=#FFFDAE>1</color>",
     "Increased 1 slot to Weapon Inventory.\nTotal: <color=#FFF800>5</color>",
     "Next: <color=#FFF800>6</color>",
     "50",
     false},
    {"AdsNotReady",
     kWeaponSlots,
     {Step(1, Id::Ads, 0)},
     100,
     0,
     0,
     0,
     0,
     100,
     0,
     0,
     6,
     "Lv.<color=#FFFDAE>0</color>",
     "Increased 1 slot to Weapon Inventory.\nTotal: <color=#FFF800>4</color>",
     "Next: <color=#FFF800>5</color>",
     "Watch",
     false},
    {"LastLevel", kWeaponSlots, kSlots, 50, 0, 1, 2, 2, 0, 0, 2, 6, "Lv.<color=#FFFDAE>2</color>",
     "Increased 1 slot to Weapon Inventory.\nTotal: <color=#FFF800>6</color>",
     "Next: <color=#FFF800>6</color>", "50", true},
    {"WithoutDetails",
     kWeaponSlots,
     {},
     100,
     0,
     0,
     0,
     0,
     100,
     0,
     0,
     6,
     "Lv.<color=#FFFDAE>0</color>",
     "Increased 1 slot to Weapon Inventory.\nTotal: <color=#FFF800>4</color>",
     "Next: <color=#FFF800>4</color>",
     "Free",
     true},
    // Places are whole: 2.7 adds two, while the text shows the total as it stands.
    {"FractionalSlots",
     kWeaponSlots,
     {Step(2.7f, Id::Coins, 10)},
     10,
     0,
     0,
     1,
     2.7f,
     0,
     0,
     2,
     6,
     "Lv.<color=#FFFDAE>1</color>",
     "Increased 1 slot to Weapon Inventory.\nTotal: <color=#FFF800>6.7</color>",
     "Next: <color=#FFF800>6.7</color>",
     "10",
     true},
};

class GearPurchaseTest : public GameStateTest, public ::testing::WithParamInterface<Case> {
  protected:
    // A failed assertion here keeps the test body from running, so no purchase is tried without
    // loaded game data.
    void SetUp() override {
        StartSaveFolder(folder_);
        ASSERT_EQ(AppManager::LoadGameData(std::string(BRINDLEMOOR_CONTENT_DIR) + "/data").error,
                  "");
    }

    // The craft bar and the inventory view, started with the gear bought before, and the row.
    GearProperty& Build(const Case& c) {
        Gear gear;
        gear.id = c.gear_id;
        gear.steps = c.steps;
        // The user data is filled before the scene is built, so that the bar and the view start
        // from what the player already owns.
        UserData::Instance.Coin = c.coins;
        UserData::Instance.Diamond = c.gems;
        if (c.owned_level > 0)
            UserData::Instance.SetGear(c.gear_id, c.owned_level,
                                       gear.StepOfLevel(c.owned_level).value);
        {
            // The scope is closed by the inner block, before the world ticks.
            engine::World::BuildScope scope(world_);
            engine::CreateGameObject("events").AddComponent<ActionEventDispatcher>();
            bar_ = &engine::CreateGameObject("bar").AddComponent<UIBottom>();
            engine::CreateGameObject("view").AddComponent<UIInventory>();
        }
        world_.Tick(1.0f / 60);  // they start
        GearProperty& row = *MakeGearRow(nullptr).GetComponent<GearProperty>();
        row.Init(gear);
        return row;
    }

    // Reads the level and value back from the save file instead of the user data in memory, which
    // shows that the purchase was written. No file counts as level 0 and value 0, just what the
    // refused cases expect.
    std::pair<int32_t, float> Saved(int32_t id) const {
        const std::optional<std::string> text = engine::files::ReadText(SaveGame::file_path);
        if (!text) return {0, 0};
        const UserData file = *engine::json::Parse<UserData>(*text).value;
        return {file.GetLevelGear(id), file.GetValueGear(id)};
    }

    // Declared before the world, so it is destroyed after it.
    ScratchFolder folder_{"gear"};
    engine::World world_{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    // Set by Build and owned by the world; null until then.
    UIBottom* bar_ = nullptr;
};

TEST_P(GearPurchaseTest, PressTheBuyButton) {
    const Case& c = GetParam();
    GearProperty& row = Build(c);
    // A disabled button can't be pressed, so a row at its maximum skips the call. Being short of
    // coins doesn't disable it: CoinsNotEnough expects it still enabled afterwards, and the
    // refusal has to come from InteractBuy.
    if (row.buy_btn->IsInteractable()) row.InteractBuy();

    const auto [level, value] = Saved(c.gear_id);
    EXPECT_EQ(level, c.saved_level);
    EXPECT_FLOAT_EQ(value, c.saved_value);
    // The level in memory must agree with the one in the file.
    EXPECT_EQ(UserData::Instance.GetLevelGear(c.gear_id), c.saved_level);
    EXPECT_EQ(UserData::Instance.Coin, c.coins_after);
    EXPECT_EQ(UserData::Instance.Diamond, c.gems_after);
    EXPECT_EQ(Contains::Inventory_weapon_quantity_added, c.weapon_places_added);
    EXPECT_NEAR(bar_->max_time_craft, c.craft_cooldown, 1e-4f);
    EXPECT_LE(bar_->time_craft, bar_->max_time_craft);  // a running cooldown is cut short

    EXPECT_EQ(row.txt_lvl->text, c.level_text);
    EXPECT_EQ(row.txt_description->text, c.description);
    EXPECT_EQ(row.txt_next_value->text, c.next_text);
    EXPECT_EQ(row.txt_price->text, c.price_text);
    EXPECT_EQ(row.transform_max->activeSelf(), c.at_max);
    // Only the maximum disables the button, so it is the exact opposite of the marker above.
    EXPECT_EQ(row.buy_btn->interactable, !c.at_max);
    // The row is made without being told its gear, so this name can only be given once Init has
    // it.
    EXPECT_EQ(row.buy_btn->gameObject().name, c.gear_id == kCooldown
                                                  ? "InteractBuyGear_DecreaseCraftCoolDown"
                                                  : "InteractBuyGear_IncreaseSlotWeapon");
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, GearPurchaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
