// The game state: the game's own names refer into it, one Reset gives back a new game's values,
// and the start of a game begins from them.
#include "game/core/state/game_state.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/json/record.h"
#include "game/battle/hero/player.h"
#include "game/battle/landscape/bg_manager.h"
#include "game/core/data/game_config.h"
#include "game/core/flow/app_manager.h"
#include "game/core/save/save_game.h"
#include "game/core/save/user_data.h"
#include "game/core/state/contains.h"
#include "game/kit/dialogs/dialog.h"
#include "game/scenes/game_scenes.h"
#include "tests/game/game_state_fixture.h"

namespace {

// Proves that the static names used by the game and the fields of game_state are the same storage,
// and that a reset clears it. One table pairs a change made through such a name with a reader that
// takes any GameState. ChangeEveryMember runs the changes and checks that each is seen in
// game_state. The tests then call Reset or StartGame and compare the readers' results with those
// of a separately built state. Values are compared as text, so one table can hold numbers, stats,
// flags and whole records.
std::string Show(float value) {
    return std::to_string(value);
}
std::string Show(CharacterStat stat) {  // a copy: reading the value fills its cache
    // Base, modifier count and final value all go into the text, so a leftover modifier shows even
    // where the final value happens to agree.
    return std::to_string(stat.BaseValue) + " +" + std::to_string(stat.StatModifiers().size()) +
           " = " + std::to_string(stat.Value());
}

// One value a game changes: how the game changes it, by its own name, and how it reads in a
// state.
struct Member {
    // Printed with a failed comparison, as the loops over the table would not otherwise tell which
    // entry failed.
    const char* name;
    std::function<void()> change;
    // Takes the state as a parameter so that the same reader serves game_state, a fresh state and
    // a hand-built expected one.
    std::function<std::string(const GameState&)> read;
};

// Adds a modifier and leaves BaseValue alone, so the stats that use it check that Reset also
// empties the list of modifiers.
StatModifier Bonus() {
    return StatModifier(2, StatModType::Add);
}

// The change and the reader of an entry must concern the same value. A field added to GameState
// needs an entry here, or neither test below will notice when it is not reset.
const std::vector<Member>& Members() {
    using S = const GameState&;
    // Built on the first call and then shared, which is fine because the lambdas capture nothing.
    // The user data and the configuration are compared as JSON, so one changed field stands for
    // the whole record. For the game data the reader tells just whether tables are loaded, not
    // what they hold.
    static const std::vector<Member> members{
        {"UserData::Instance", [] { UserData::Instance.Coin = 77; },
         [](S s) { return engine::json::Write(s.user_data); }},
        {"SaveGame::file_path", [] { SaveGame::file_path = "elsewhere/data.dat"; },
         [](S s) { return s.save_path; }},
        {"GameConfig::Instance", [] { GameConfig::Instance.max_enemy_each_lvl = 3; },
         [](S s) { return engine::json::Write(s.config); }},
        {"AppManager::Data",
         [] { ASSERT_EQ(AppManager::LoadGameData(BRINDLEMOOR_CONTENT_DIR "/data").error, ""); },
         [](S s) { return std::to_string(s.data.has_value()); }},
        {"content folder", [] { SetSceneInitContentFolder("tables"); },
         [](S s) { return s.content_folder; }},
        {"Dialog::IsEnabled", [] { Dialog::IsEnabled = true; },
         [](S s) { return std::to_string(s.is_dialog_enabled); }},
        {"BgManager::IsLoadedBG", [] { BgManager::IsLoadedBG = true; },
         [](S s) { return std::to_string(s.is_loaded_bg); }},

        {"Inventory_armor_quantity", [] { Contains::Inventory_armor_quantity = 3; },
         [](S s) { return std::to_string(s.contains.Inventory_armor_quantity); }},
        {"Inventory_weapon_quantity", [] { Contains::Inventory_weapon_quantity = 3; },
         [](S s) { return std::to_string(s.contains.Inventory_weapon_quantity); }},
        {"Inventory_shield_quantity", [] { Contains::Inventory_shield_quantity = 3; },
         [](S s) { return std::to_string(s.contains.Inventory_shield_quantity); }},
        {"Inventory_trinket_quantity", [] { Contains::Inventory_trinket_quantity = 3; },
         [](S s) { return std::to_string(s.contains.Inventory_trinket_quantity); }},
        {"time_craft_reduced", [] { Contains::time_craft_reduced = 1.5f; },
         [](S s) { return Show(s.contains.time_craft_reduced); }},
        {"Inventory_armor_quantity_added", [] { Contains::Inventory_armor_quantity_added = 2; },
         [](S s) { return std::to_string(s.contains.Inventory_armor_quantity_added); }},
        {"Inventory_weapon_quantity_added", [] { Contains::Inventory_weapon_quantity_added = 2; },
         [](S s) { return std::to_string(s.contains.Inventory_weapon_quantity_added); }},
        {"Inventory_shield_quantity_added", [] { Contains::Inventory_shield_quantity_added = 2; },
         [](S s) { return std::to_string(s.contains.Inventory_shield_quantity_added); }},
        {"Inventory_trinket_quantity_added", [] { Contains::Inventory_trinket_quantity_added = 2; },
         [](S s) { return std::to_string(s.contains.Inventory_trinket_quantity_added); }},
        {"value_boost_gold", [] { Contains::value_boost_gold = 0.5f; },
         [](S s) { return Show(s.contains.value_boost_gold); }},
        {"value_boost_def", [] { Contains::value_boost_def = 2; },
         [](S s) { return Show(s.contains.value_boost_def); }},
        {"value_boost_dmg", [] { Contains::value_boost_dmg = 2; },
         [](S s) { return Show(s.contains.value_boost_dmg); }},
        {"value_boost_rate_drop_gold", [] { Contains::value_boost_rate_drop_gold = 1.5f; },
         [](S s) { return Show(s.contains.value_boost_rate_drop_gold); }},
        {"is_never_miss", [] { Contains::is_never_miss = true; },
         [](S s) { return std::to_string(s.contains.is_never_miss); }},
        {"time_to_push", [] { Contains::time_to_push = 60; },
         [](S s) { return std::to_string(s.contains.time_to_push); }},

        {"MIN_DAMAGE", [] { Player::MIN_DAMAGE.AddModifier(Bonus()); },
         [](S s) { return Show(s.hero.MIN_DAMAGE); }},
        {"MAX_DAMAGE", [] { Player::MAX_DAMAGE.BaseValue = 9; },
         [](S s) { return Show(s.hero.MAX_DAMAGE); }},
        {"PHYSIC_DEFENSE", [] { Player::PHYSIC_DEFENSE.AddModifier(Bonus()); },
         [](S s) { return Show(s.hero.PHYSIC_DEFENSE); }},
        {"BLOCK_CHANGE", [] { Player::BLOCK_CHANGE.BaseValue = 0.1f; },
         [](S s) { return Show(s.hero.BLOCK_CHANGE); }},
        {"CRITICAL_CHANGE", [] { Player::CRITICAL_CHANGE.AddModifier(Bonus()); },
         [](S s) { return Show(s.hero.CRITICAL_CHANGE); }},
        {"CRITICAL_DAMAGE", [] { Player::CRITICAL_DAMAGE.BaseValue = 1.5f; },
         [](S s) { return Show(s.hero.CRITICAL_DAMAGE); }},
        {"HP", [] { Player::HP.AddModifier(Bonus()); }, [](S s) { return Show(s.hero.HP); }},
        {"SPD", [] { Player::SPD.BaseValue = 1; }, [](S s) { return Show(s.hero.SPD); }},
        {"LEECH_LIFE", [] { Player::LEECH_LIFE.AddModifier(Bonus()); },
         [](S s) { return Show(s.hero.LEECH_LIFE); }},
        {"EARN_COIN", [] { Player::EARN_COIN.BaseValue = 0.2f; },
         [](S s) { return Show(s.hero.EARN_COIN); }},
        {"CURRENT_HP", [] { Player::CURRENT_HP = 40; },
         [](S s) { return Show(s.hero.CURRENT_HP); }},
    };
    return members;
}

void ChangeEveryMember() {
    // Built apart from game_state, so the changes made through the static names do not reach it.
    const GameState fresh;
    for (const Member& member : Members()) {
        member.change();
        // A change the state does not see would make the check after Reset prove nothing.
        ASSERT_NE(member.read(game_state), member.read(fresh)) << member.name;
    }
}

// Adds nothing to its base and serves to give the tests their suite name.
class GameStateReset : public GameStateTest {};

TEST_F(GameStateReset, GivesBackEveryValueOfANewGame) {
    ChangeEveryMember();
    // One call after all the changes, so a field that Reset passes over is still changed in the
    // comparison below.
    game_state.Reset();
    const GameState fresh;
    for (const Member& member : Members())
        EXPECT_EQ(member.read(game_state), member.read(fresh)) << member.name;
}

TEST_F(GameStateReset, TheStartOfAGameBeginsFromANewGame) {
    // Declared outside the inner block, so the folder object outlives the world that uses its path
    // as data directory.
    const ScratchFolder folder("game_state");
    {
        engine::World world{
            engine::WorldOptions{.seed = 1, .data_dir = folder.path(), .echo_log = false}};
        // Plays the part of an earlier game in the same process: coins, boosts, stat modifiers and
        // paths are all off their starting values when StartGame runs.
        ChangeEveryMember();
        // Stops the test on a failed start, since the comparisons below would then report many
        // differences with one cause.
        ASSERT_EQ(StartGame(BRINDLEMOOR_CONTENT_DIR).error, "");
        // What the start itself reads in: an empty save folder is a new game, and the tables.
        GameState expected;
        // The start must replace the path set by ChangeEveryMember with one inside the world's
        // data directory.
        expected.save_path = (folder / "data.dat").string();
        // Empty tables are enough, because the reader compares presence alone: both sides read as
        // 1.
        expected.data.emplace();
        expected.content_folder = BRINDLEMOOR_CONTENT_DIR "/data";
        expected.config = GameConfig::Instance;  // the configuration with the tables' level caps
        // Fields not set on expected keep a new game's values, so a coin count of 77 or a boost
        // left from before the start fails here.
        for (const Member& member : Members())
            EXPECT_EQ(member.read(game_state), member.read(expected)) << member.name;
    }
}

}  // namespace
