// The rebirth: what it keeps and takes, its bonus acting on the hero's real blows and drops,
// and its dialog on the game's dialog frames (the button in the character dialog, the second
// question, the save written).
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "engine/core/world.h"
#include "engine/json/record.h"
#include "engine/storage/files.h"
#include "game/art/art_library.h"
#include "game/battle/enemies/boss_enemies.h"
#include "game/battle/enemies/normal_enemies.h"
#include "game/battle/hero/player.h"
#include "game/core/data/game_config.h"
#include "game/core/flow/app_manager.h"
#include "game/core/save/save_game.h"
#include "game/core/save/user_data.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/framework/pools/pools_layout.h"
#include "game/kit/dialogs/dialog.h"
#include "game/kit/messages/messages_layout.h"
#include "game/kit/ui_build.h"
#include "game/scenes/dialogs_layout.h"
#include "game/sound/sound_manager_layout.h"
#include "game/ui/rebirth/rebirth.h"
#include "game/ui/rebirth/rebirth_describe.h"
#include "game/ui/rebirth/rebirth_dialog.h"
#include "tests/game/game_state_fixture.h"

namespace {

// A player well on: level 120, coins and gems, items, boxes, worn items, skills, gear,
// tutorials done, and a rebirth behind him.
UserData WellOn() {
    // The lists are filled and the counters set so that, in the first test, anything a rebirth
    // failed to clear would differ from a fresh UserData.
    UserData progress;
    progress.Coin = 90'000;
    progress.Diamond = 40;
    progress.last_id_char_played = 1;
    progress.level_process = 120;
    progress.number_enemy_killed = 9;
    progress.weapons = {5, 6};
    progress.armor = {3};
    progress.trinket = {2};
    progress.shield = {4};
    progress.weapons_box = {1};
    progress.armor_box = {1, 1};
    progress.trinket_box = {1};
    progress.shield_box = {1};
    progress.weapon_equipment_char_level = 12;
    progress.armor_equipment_char_level = 11;
    progress.shield_equipment_char_level = 9;
    progress.trinket_equipment_char_level = 6;
    progress.player_skill_data = {{2, 4, 0.2f}};
    progress.player_gear_data = {{1, 3, 0.3f}};
    progress.tutorial_data = {{0, true}, {1, true}};
    // One earlier rebirth with a bonus already earned lets the first test tell adding from
    // overwriting: the count must go from 1 to 2, and the 0.5 must still be in the sum.
    progress.rebirth_count = 1;
    progress.rebirth_bonus = 0.5f;
    progress.shop_ads_hour_start = 1'700'000'000;
    progress.shop_ads_in_hour = 2;
    return progress;
}

// Each test gets the art, the game data and a save folder of its own. The world starts empty, so a
// test that needs dialogs calls BuildDialogsOnly first.
class RebirthTest : public GameStateTest {
  protected:
    // A failed ASSERT in SetUp keeps the test body from running, so no test goes on with
    // half-loaded content.
    void SetUp() override {
        ASSERT_EQ(ArtLibrary::Load(BRINDLEMOOR_CONTENT_DIR).error, "");
        ASSERT_EQ(AppManager::LoadGameData(BRINDLEMOOR_CONTENT_DIR "/data").error, "");
        StartSaveFolder(folder_);
    }
    // The build scope ends with this method. A test that wants further objects in world_ opens a
    // scope of its own, as the one with the hero and the enemies does.
    void BuildDialogsOnly() {
        engine::World::BuildScope scope(world_);
        engine::CreateGameObject("events").AddComponent<ActionEventDispatcher>();
        BuildPools();
        BuildSoundManager();
        engine::Transform& canvas = UIBuild::MakeCanvas("Canvas", nullptr, 0).transform();
        BuildDialogs(canvas);
        BuildMessages(canvas);
    }
    RebirthDialog& Dialog() const {
        // A name before :: is looked up among types and namespaces only, so Dialog::Instance still
        // means the class although this method has the same name.
        return *dynamic_cast<RebirthDialog*>(Dialog::Instance->Find(DialogEnum::DialogId::Rebirth));
    }
    // The button in the character dialog, as the character dialog opens.
    bool EntryShownOnOpening() {
        // Opens the dialog, reads the button and closes the dialog again, so it can be called
        // repeatedly within a test and leaves the rebirth dialog to be opened separately.
        DialogExtension::EnableDialog(DialogEnum::DialogId::CharInfor);
        // Inactive objects are searched too, so an entry that is switched off is still found and
        // its button's own state is what gets read.
        const auto* entry = Dialog::Instance->Find(DialogEnum::DialogId::CharInfor)
                                ->gameObject()
                                .GetComponentInChildren<RebirthEntry>(/*include_inactive=*/true);
        const bool shown = entry && entry->button && entry->button->activeSelf();
        DialogExtension::DisableDialog(DialogEnum::DialogId::CharInfor);
        return shown;
    }
    // Reads the progress back from disk instead of from UserData::Instance, so a test sees what
    // was really written. FinishWrite has to come before the read, and a save must have been made.
    UserData Saved() const {
        SaveGame::FinishWrite();
        return *engine::json::Parse<UserData>(*engine::files::ReadText(SaveGame::file_path)).value;
    }

    // Members are destroyed in reverse order, so the folder declared first outlives the world
    // declared after it.
    ScratchFolder folder_{"rebirth"};
    engine::World world_{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
};

TEST_F(RebirthTest, ItAddsTheLevelsBonusAndStartsAgainKeepingOnlyGemsHeroTutorialsAndTheHour) {
    GameConfig config;
    config.rebirth_bonus_per_level = 0.0625f;  // exact in binary, so the sum is too
    UserData progress = WellOn();
    // Take works on the progress and config it is handed, so this test needs no dialogs and leaves
    // the shared instances alone.
    Rebirth::Take(progress, config);

    // Starting from a default UserData means that each field not set below is expected back at its
    // default.
    UserData expected;      // a new game's progress ...
    expected.Diamond = 40;  // ... with what stays
    expected.last_id_char_played = 1;
    expected.tutorial_data = {{0, true}, {1, true}};
    expected.shop_ads_hour_start = 1'700'000'000;
    expected.shop_ads_in_hour = 2;
    expected.rebirth_count = 2;
    expected.rebirth_bonus = 8;  // 0.5 before, and 7.5 for level 120
    // Comparing the written JSON checks all the written fields at once. The texts must match
    // exactly, which is why the bonus is built from numbers without rounding: 120 * 0.0625 = 7.5,
    // plus 0.5 is 8.
    EXPECT_EQ(engine::json::Write(progress), engine::json::Write(expected));
}

// A hero reborn at level 100 with +0.5 per 100 levels strikes and earns half as much again:
// the real blow against an enemy without defence, block or criticals, and the real drop.
TEST_F(RebirthTest, TheBonusActsOnTheHerosBlowsAndTheCoinsHeEarns) {
    BuildDialogsOnly();
    GameConfig::Instance.rebirth_bonus_per_level = 0.005f;
    Player* hero = nullptr;
    NormalEnemies* enemy = nullptr;
    BossEnemies* boss = nullptr;
    {
        // BuildDialogsOnly has closed its scope by now, so the fighters need a new one to be
        // created in world_.
        engine::World::BuildScope scope(world_);
        hero = &engine::CreateGameObject("hero").AddComponent<Player>();
        enemy = &engine::CreateGameObject("enemy").AddComponent<NormalEnemies>();
        boss = &engine::CreateGameObject("boss").AddComponent<BossEnemies>();
    }
    // With equal minimum and maximum damage a blow has nothing to roll, and with no criticals and
    // no extra coins the results are plain numbers: 10 damage, and the boss's gold as it stands.
    Player::MIN_DAMAGE = Player::MAX_DAMAGE = CharacterStat(10);
    Player::CRITICAL_CHANGE = CharacterStat(0);
    Player::EARN_COIN = CharacterStat(0);
    Player::HP = CharacterStat(100);
    Player::CURRENT_HP = 100;
    // Health is filled up before each blow, so the result is that one blow's damage. 1000 is far
    // more than a blow of 10 or 15 takes, so the enemy survives to be struck again.
    const auto blow = [&] {
        enemy->_max_hp = enemy->_hp = 1000;
        hero->ResolveAttack(*enemy);
        return 1000 - enemy->_hp;
    };
    // Returns the coins gained, not the total, because the rebirth between the two calls takes the
    // hero's coins away. Gold and player are set again for each call.
    const auto drop = [&] {
        boss->_gold = 20;
        boss->player = hero;
        const int32_t before = UserData::Instance.Coin;
        boss->DoDie();
        return UserData::Instance.Coin - before;
    };
    // These are the values without a bonus. They are asserted because the later numbers say
    // nothing about the bonus if these are off.
    ASSERT_EQ(blow(), 10);
    ASSERT_EQ(drop(), 20);

    // Level 100 at 0.005 per level gives 0.5, so 10 damage becomes 15 and 20 coins become 30. The
    // hero and his enemies are not rebuilt, so the bonus has to reach objects that already exist.
    UserData::Instance.level_process = 100;
    Rebirth::Take(UserData::Instance, GameConfig::Instance);
    EXPECT_EQ(blow(), 15);
    EXPECT_EQ(drop(), 30);
}

TEST_F(RebirthTest, BelowTheLevelTheButtonIsHiddenAndTheDialogOnlySaysWhatItNeeds) {
    BuildDialogsOnly();
    // One below the required level is the closest case that must still be refused: 99 where 100 is
    // needed.
    UserData::Instance.level_process = GameConfig::Instance.rebirth_level - 1;
    EXPECT_FALSE(EntryShownOnOpening());
    DialogExtension::EnableDialog(DialogEnum::DialogId::Rebirth);
    // The handler is called directly, as if the button had been pressed, so it has to refuse by
    // itself. That confirming stays false below shows it did.
    Dialog().InteractStartRebirth();
    const engine::json::Document shown = DescribeRebirth();
    EXPECT_EQ(shown["available"], false);
    EXPECT_EQ(shown["dialog"]["status"], "Reach level 100 to be reborn.");
    EXPECT_EQ(shown["dialog"]["bonus_now"], "+0%");
    EXPECT_EQ(shown["dialog"]["bonus_after"], "+50%");  // what one at level 100 brings
    EXPECT_EQ(shown["dialog"]["can_start"], false);
    EXPECT_EQ(shown["dialog"]["confirming"], false);
    // Confirming without a question on screen must change nothing either, so the level and the
    // count are checked afterwards.
    Dialog().InteractConfirmRebirth();
    EXPECT_EQ(UserData::Instance.level_process, 99);
    EXPECT_EQ(UserData::Instance.rebirth_count, 0);
}

TEST_F(RebirthTest, AtTheLevelItAsksTwiceThenStartsAgainSavedAndTheButtonStays) {
    BuildDialogsOnly();
    UserData::Instance = WellOn();
    // Clearing the earlier rebirth makes this the first one, so the button can only be showing
    // because of the level, and the bonus to come is 120 * 0.005 = 0.6 alone.
    UserData::Instance.rebirth_count = 0;
    UserData::Instance.rebirth_bonus = 0;
    EXPECT_TRUE(EntryShownOnOpening());

    DialogExtension::EnableDialog(DialogEnum::DialogId::Rebirth);
    EXPECT_EQ(DescribeRebirth()["dialog"]["status"], "Level 120 reached: you may be reborn.");
    EXPECT_EQ(DescribeRebirth()["dialog"]["bonus_after"], "+60%");
    Dialog().InteractConfirmRebirth();  // not asked yet: nothing
    EXPECT_EQ(UserData::Instance.level_process, 120);
    Dialog().InteractStartRebirth();
    EXPECT_EQ(DescribeRebirth()["dialog"]["status"], "Start again from level 1?");
    EXPECT_EQ(DescribeRebirth()["dialog"]["confirming"], true);
    // Cancelling withdraws the question and leaves the progress alone. A rebirth after it has to
    // be asked for again, which is why Start comes before Confirm below.
    Dialog().InteractCancelRebirth();
    EXPECT_EQ(DescribeRebirth()["dialog"]["confirming"], false);
    EXPECT_EQ(UserData::Instance.level_process, 120);

    Dialog().InteractStartRebirth();
    Dialog().InteractConfirmRebirth();
    EXPECT_FALSE(Dialog().IsEnabled());
    const UserData saved = Saved();
    EXPECT_EQ(saved.level_process, 1);
    EXPECT_EQ(saved.Coin, 0);
    EXPECT_EQ(saved.Diamond, 40);
    EXPECT_EQ(saved.rebirth_count, 1);
    // 0.6 has no exact binary form, unlike the bonus in the first test, so this comparison allows
    // for rounding.
    EXPECT_FLOAT_EQ(saved.rebirth_bonus, 0.6f);
    EXPECT_TRUE(saved.weapons.empty());
    // Back at level 1 the bonus can still be read.
    EXPECT_TRUE(EntryShownOnOpening());
    const engine::json::Document shown = DescribeRebirth();
    // The button and the offer are separate: after one rebirth the button stays visible at level
    // 1, while another rebirth is not available there.
    EXPECT_EQ(shown["available"], false);
    EXPECT_EQ(shown["count"], 1);
    // Confirming closed the dialog, so it is opened again to read the count and the bonus now in
    // force.
    DialogExtension::EnableDialog(DialogEnum::DialogId::Rebirth);
    EXPECT_EQ(DescribeRebirth()["dialog"]["count"], "Rebirths so far: 1");
    EXPECT_EQ(DescribeRebirth()["dialog"]["bonus_now"], "+60%");
}

}  // namespace
