// The character dialog: the worn items' icons by level, the statistic lines in their formats,
// filled as it opens and left alone while open, and closing at once without a hero.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/battle/hero/player.h"
#include "game/battle/loop/game_manager.h"
#include "game/core/save/user_data.h"
#include "game/items/character/char_information.h"
#include "game/items/character/character_describe.h"
#include "game/kit/dialogs/dialog.h"
#include "game/kit/ui_build.h"
#include "game/scenes/dialogs_layout.h"
#include "tests/game/game_state_fixture.h"

namespace {

using Id = DialogEnum::DialogId;
// Opens the character dialog on a small scene and compares its texts and item pictures with the
// hero's statistics and the saved equipment levels. The fixture builds the dialogs, a manager and
// a hero, and puts a recording function in place of the picture lookup. Tests write the static
// Player and UserData values first and then call Open, since the dialog reads them at that moment.
// Open is a toggle, so a test that goes through several cases must call it in pairs.
constexpr float kFrame = 1.0f / 60;

class CharInformationTest : public GameStateTest {
  protected:
    void SetUp() override {
        {
            // The inner block ends the build scope once the objects exist, before the first tick.
            engine::World::BuildScope scope(world);
            engine::GameObject& canvas = UIBuild::MakeCanvas("Canvas", nullptr, 0);
            BuildDialogs(canvas.transform());
            engine::CreateGameObject("Game").AddComponent<GameManager>();
            hero = &engine::CreateGameObject("Hero").AddComponent<Player>();
        }
        // The dialog finds its hero through the manager, so this line is what gives it one; the
        // test without a hero clears it again.
        GameManager::Instance->player = hero;
        info = dynamic_cast<CharInformation*>(Dialog::Instance->Find(Id::CharInfor));
        ASSERT_NE(info, nullptr);
        // The art is not loaded here: every name but the missing one has a picture.
        info->sprites = [this](const std::string& name) -> std::shared_ptr<engine::Sprite> {
            // Noted before the answer is chosen, so a name without a picture is recorded too.
            looked_up.push_back(name);
            return name == "armor_99" ? nullptr : std::make_shared<engine::Sprite>();
        };
        world.Tick(kFrame);
    }

    // The first call opens the dialog and the next one closes it.
    void Open() { DialogExtension::ToggleDialog(Id::CharInfor); }
    // The keys match those of the expected tables, so a single comparison covers the eight lines
    // and a failure prints them together.
    std::map<std::string, std::string> Lines() const {
        return {{"dmg", info->txt_dmg->text},
                {"def", info->txt_def->text},
                {"spd", info->txt_spd->text},
                {"block", info->txt_block_change->text},
                {"leech", info->txt_leech_life->text},
                {"crit_rate", info->txt_crit_rate->text},
                {"crit_damage", info->txt_crit_damage->text},
                {"hp", info->txt_hp->text}};
    }
    // Looks at the image's own object, so the answer does not depend on whether the dialog around
    // it is open.
    static bool Shown(const engine::Ref<engine::Image>& image) {
        return image->gameObject().activeSelf();
    }

    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    CharInformation* info = nullptr;
    Player* hero = nullptr;
    std::vector<std::string> looked_up;
};

struct Stats {
    // The cases fill these by position, so the order matters: the current hit points come before
    // the maximum.
    float min_damage, max_damage, def, spd, block, leech, crit_rate, crit_damage, current_hp, hp;
    std::map<std::string, std::string> lines;
};

TEST_F(CharInformationTest, EachLineInItsFormat) {
    // The second case uses values that show the rounding: 6.4 becomes 6 and 9.6 becomes 10, while
    // 86.26 becomes 86.3. Shares are written as percentages, with a decimal where there is one:
    // 0.125 gives 12.5%.
    const Stats cases[] = {
        {6,
         9,
         2,
         1,
         0.05f,
         0,
         0.05f,
         0.5f,
         140,
         150,
         {{"dmg", "6 - 9"},
          {"def", "2"},
          {"spd", "1.00"},
          {"block", "5%"},
          {"leech", "0%"},
          {"crit_rate", "5%"},
          {"crit_damage", "50%"},
          {"hp", "140.0 / 150.0"}}},
        // Damage shows no decimal, hit points one, speed two; the defence as it is.
        {6.4f,
         9.6f,
         2.5f,
         1.15f,
         0.125f,
         0.06f,
         0.15f,
         1.75f,
         86.26f,
         786,
         {{"dmg", "6 - 10"},
          {"def", "2.5"},
          {"spd", "1.15"},
          {"block", "12.5%"},
          {"leech", "6%"},
          {"crit_rate", "15%"},
          {"crit_damage", "175%"},
          {"hp", "86.3 / 786.0"}}},
    };
    for (const Stats& c : cases) {
        Player::MIN_DAMAGE.BaseValue = c.min_damage;
        Player::MAX_DAMAGE.BaseValue = c.max_damage;
        Player::PHYSIC_DEFENSE.BaseValue = c.def;
        Player::SPD.BaseValue = c.spd;
        Player::BLOCK_CHANGE.BaseValue = c.block;
        Player::LEECH_LIFE.BaseValue = c.leech;
        Player::CRITICAL_CHANGE.BaseValue = c.crit_rate;
        Player::CRITICAL_DAMAGE.BaseValue = c.crit_damage;
        Player::HP.BaseValue = c.hp;
        Player::CURRENT_HP = c.current_hp;
        // The current hit points are missing from this list because they are a plain number and
        // not a CharacterStat.
        for (CharacterStat* stat :
             {&Player::MIN_DAMAGE, &Player::MAX_DAMAGE, &Player::PHYSIC_DEFENSE, &Player::SPD,
              &Player::BLOCK_CHANGE, &Player::LEECH_LIFE, &Player::CRITICAL_CHANGE,
              &Player::CRITICAL_DAMAGE, &Player::HP})
            stat->Clear();  // the base values are read afresh
        Open();
        // Stops the test if the toggle is out of step; otherwise later cases would be compared
        // with texts from an earlier opening.
        ASSERT_TRUE(info->IsEnabled());
        EXPECT_EQ(Lines(), c.lines) << c.lines.at("dmg");
        Open();  // closes it again
    }
}

// The final values, modifiers included: a skill's share of the damage shows.
TEST_F(CharInformationTest, ShowsTheStatsWithTheirModifiers) {
    Player::MIN_DAMAGE.BaseValue = 10;
    Player::MAX_DAMAGE.BaseValue = 20;
    // Half is added on top of the base: 10 x 1.5 = 15 and 20 x 1.5 = 30. The base values alone
    // would show "10 - 20".
    Player::MIN_DAMAGE.AddModifier(StatModifier(0.5f, StatModType::PercentAdd));
    Player::MAX_DAMAGE.AddModifier(StatModifier(0.5f, StatModType::PercentAdd));
    Open();
    EXPECT_EQ(info->txt_dmg->text, "15 - 30");
}

TEST_F(CharInformationTest, FilledAsItOpensNotWhileOpen) {
    Player::HP.BaseValue = 150;
    Player::CURRENT_HP = 150;
    Open();
    EXPECT_EQ(info->txt_hp->text, "150.0 / 150.0");
    EXPECT_EQ(DescribeCharInfo()["hp"], "150.0 / 150.0");
    // Changed while the dialog is open. After half a second of frames the old text must still
    // stand; closing and opening again brings in the 75.
    Player::CURRENT_HP = 75;
    for (int i = 0; i < 30; ++i) world.Tick(kFrame);
    EXPECT_EQ(info->txt_hp->text, "150.0 / 150.0");
    Open();
    // The dump is null while the dialog is closed, so old texts are not reported as if they were
    // on screen.
    EXPECT_TRUE(DescribeCharInfo().is_null());
    Open();
    EXPECT_EQ(info->txt_hp->text, "75.0 / 150.0");
}

// The saved level for each slot, then the lookups and the visible icons expected from it. Level 0
// means that nothing is worn.
struct Worn {
    int weapon, armor, shield, trinket;
    std::vector<std::string> looked_up;  // in the order the slots are set
    bool weapon_shown, armor_shown, shield_shown, trinket_shown;
};

TEST_F(CharInformationTest, WornItemsShowTheirLevelsIconAndEmptySlotsHide) {
    // The level is padded to two digits, so 7 asks for "weapon_07" and 12 for "trinket_12". An
    // empty slot asks for no picture at all, while armour 99 is asked for, gets none and is hidden
    // like an empty slot.
    const Worn cases[] = {
        {0, 0, 0, 0, {}, false, false, false, false},
        {7, 0, 3, 12, {"shield_03", "trinket_12", "weapon_07"}, true, false, true, true},
        {1, 99, 0, 0, {"armor_99", "weapon_01"}, true, false, false, false},  // no such art
    };
    for (const Worn& c : cases) {
        UserData::Instance.weapon_equipment_char_level = c.weapon;
        UserData::Instance.armor_equipment_char_level = c.armor;
        UserData::Instance.shield_equipment_char_level = c.shield;
        UserData::Instance.trinket_equipment_char_level = c.trinket;
        // The record grows over the whole test, so it is emptied before the opening that is
        // checked.
        looked_up.clear();
        Open();
        EXPECT_EQ(looked_up, c.looked_up);
        EXPECT_EQ(Shown(info->weapon), c.weapon_shown) << c.weapon;
        EXPECT_EQ(Shown(info->armor), c.armor_shown) << c.armor;
        EXPECT_EQ(Shown(info->shield), c.shield_shown) << c.shield;
        EXPECT_EQ(Shown(info->trinket), c.trinket_shown) << c.trinket;
        // Closes the dialog, so that the next case opens it afresh and reads the new levels.
        Open();
    }
}

// Without a hero the dialog shows the worn items, then closes, and the manager says none is open.
TEST_F(CharInformationTest, WithoutAHeroItClosesAtOnceAfterTheIcons) {
    // The picture is still looked up and set, which shows that the icons are filled before the
    // hero is needed. The statistic lines come after that point and stay empty.
    GameManager::Instance->player = nullptr;
    UserData::Instance.weapon_equipment_char_level = 4;
    Open();
    EXPECT_EQ(looked_up, std::vector<std::string>{"weapon_04"});
    EXPECT_TRUE(info->weapon->sprite);
    EXPECT_FALSE(info->IsEnabled());
    EXPECT_FALSE(info->transform_ui->activeSelf());
    // This flag belongs to the dialogs as a whole. If it stayed on after the early close, the game
    // would go on believing that a dialog is open.
    EXPECT_FALSE(Dialog::IsEnabled);
    EXPECT_EQ(info->txt_dmg->text, "");
    EXPECT_TRUE(DescribeCharInfo().is_null());
}

}  // namespace
