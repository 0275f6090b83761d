// The application manager: content read at creation and answered through its lookups, a
// broken table reported without side effects, and the save written soon after a change, every
// minute and on pause.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/json/record.h"
#include "engine/storage/files.h"
#include "game/core/data/game_config.h"
#include "game/core/flow/app_manager.h"
#include "game/core/rules/damage_rules.h"
#include "game/core/save/save_game.h"
#include "game/core/save/save_schedule.h"
#include "game/core/save/user_data.h"
#include "game/core/state/game_state.h"
#include "tests/game/game_state_fixture.h"

namespace fs = std::filesystem;

namespace {

// A quarter of a second has an exact binary form, so 240 steps add up to exactly 60 seconds. The
// timing tests rely on this to tell the last tick before a deadline from the tick that reaches it.
constexpr float kStep = 0.25f;

class AppManagerTest : public GameStateTest {
  protected:
    // The manager is reached through static members, so it is reset before anything else. The
    // shipped tables are copied into a scratch folder, which lets a test overwrite or delete one
    // without touching the real content.
    void SetUp() override {
        AppManager::ResetInstance();
        fs::create_directories(data_);
        SaveGame::Load(data_.string());
        fs::copy(fs::path(BRINDLEMOOR_CONTENT_DIR) / "data", content_);
    }

    AppManager& MakeManager() {
        engine::World::BuildScope scope(world_);
        AppManager& app = engine::CreateGameObject("app").AddComponent<AppManager>();
        app.content_folder = content_.string();
        return app;
    }
    void Put(const char* file, const std::string& text) const {
        std::ofstream(content_ / file) << text;
    }
    void TearDown() override {
        SaveGame::report = nullptr;
        engine::files::testing::StopFailing();
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) world_.Tick(kStep);
    }
    // From now on, the game time of every save begun.
    const std::vector<double>& CountWrites() {
        SaveGame::report = [this](SaveGame::Report what, std::string_view) {
            if (what == SaveGame::Report::Writing) writes_.push_back(engine::Time::timeAsDouble());
        };
        return writes_;
    }
    std::vector<double> writes_;
    // The coins in the save file, or -1 when there is none.
    int32_t SavedCoins() const {
        SaveGame::FinishWrite();
        std::optional<std::string> text = engine::files::ReadText(SaveGame::file_path);
        return text ? engine::json::Parse<UserData>(*text).value->Coin : -1;
    }

    // Declaration order matters here: both paths are built from root_, and the world takes data_
    // as its data folder.
    ScratchFolder root_{"app"};
    fs::path data_ = root_ / "save";
    fs::path content_ = root_ / "content";
    engine::World world_{engine::WorldOptions{.seed = 1, .data_dir = data_, .echo_log = false}};
};

std::string WeaponTable(int count) {
    std::string text = "[";
    for (int lvl = 1; lvl <= count; ++lvl) {
        // The comma goes before each element but the first, so a count of 2 gives levels 1 and 2
        // with one comma between them, and a count of 0 gives an empty array.
        text += (lvl > 1 ? "," : "") + std::string(R"({"mindmg":1,"maxdmg":2,"lvl":)") +
                std::to_string(lvl) + "}";
    }
    return text + "]";
}

}  // namespace

TEST_F(AppManagerTest, CreationReadsTheContentAndAnswersItsLookups) {
    Put("weapons.json", WeaponTable(12));
    Put("config.json", R"({"max_weapons_level":50,"max_enemy_each_lvl":5})");
    AppManager& app = MakeManager();

    EXPECT_EQ(AppManager::Instance.get(), &app);
    EXPECT_FALSE(app.is_break);
    EXPECT_EQ(GameConfig::Instance.max_weapons_level, 12);  // the table, not the configuration
    EXPECT_EQ(GameConfig::Instance.max_enemy_each_lvl, 5);
    EXPECT_EQ(GameConfig::Instance.rate_def_to_effect_dmg, 0.7f);
    EXPECT_EQ(GameConfig::Instance.max_shield_level, 16);

    EXPECT_NE(AppManager::GetDataWeapons(12), nullptr);
    EXPECT_EQ(AppManager::GetDataWeapons(13), nullptr);
    EXPECT_EQ(AppManager::GetDataWeapons(0), nullptr);
    EXPECT_EQ(AppManager::GetPlayerStats(1).id, 1);
    EXPECT_EQ(AppManager::GetPlayerStats(99).hp, 0);
    const int32_t bosses = AppManager::GetMaxLevelBossData();
    EXPECT_EQ(AppManager::GetBossData(bosses + 5).HP, AppManager::GetBossData(bosses).HP);
    EXPECT_EQ(AppManager::GetSkillByIndex(AppManager::GetLengthHeroSkill()), nullptr);
    EXPECT_EQ(*AppManager::GetIconCurrency(Currency::CurrencyId::Coins), "icon_coin");
    EXPECT_EQ(DamageRules::GetRealDamage(10, 5, GameConfig::Instance.rate_def_to_effect_dmg), 6);
}

TEST_F(AppManagerTest, AConfigurationValueTheGameCannotPlayWithIsNamedAndChangesNothing) {
    const struct {
        const char* config;
        const char* error;
    } cases[] = {
        {R"({"ad_prize_coins":-5000})", "config.json: field 'ad_prize_coins': must not be below 0"},
        {R"({"ad_prize_gems":-1})", "config.json: field 'ad_prize_gems': must not be below 0"},
        {R"({"shop_ads_per_hour":-1})",
         "config.json: field 'shop_ads_per_hour': must not be below 0"},
        {R"({"boss_drops":0})", "config.json: field 'boss_drops': must be at least 1"},
        {R"({"box_coin_price_per_level":-25})",
         "config.json: field 'box_coin_price_per_level': must not be below 0"},
        {R"({"rebirth_level":1})", "config.json: field 'rebirth_level': must be at least 2"},
        {R"({"rebirth_bonus_per_level":-0.1})",
         "config.json: field 'rebirth_bonus_per_level': must be from 0 to below 1"},
        {R"({"rebirth_bonus_per_level":null})",
         "config.json: field 'rebirth_bonus_per_level': must be from 0 to below 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        Put("config.json", c.config);
        EXPECT_EQ(AppManager::LoadGameData(content_.string()).error, c.error);
        EXPECT_FALSE(AppManager::IsGameDataLoaded());
    }
    // What they border on is played with: no prize and no shop video at all, one drop, a
    // rebirth from level 2 that adds nothing.
    Put("config.json",
        R"({"ad_prize_coins":0,"shop_ads_per_hour":0,"boss_drops":1,"box_coin_price_per_level":0,)"
        R"("rebirth_level":2,)"
        R"("rebirth_bonus_per_level":0})");
    EXPECT_EQ(AppManager::LoadGameData(content_.string()).error, "");
    EXPECT_EQ(GameConfig::Instance.rebirth_level, 2);
}

TEST_F(AppManagerTest, ContentLoadedBeforeTheSceneIsKept) {
    ASSERT_EQ(AppManager::LoadGameData(content_.string()).error, "");
    Put("weapons.json", "broken");  // would fail if it were read again
    MakeManager();
    EXPECT_EQ(GameConfig::Instance.max_weapons_level, 30);
    EXPECT_NE(AppManager::GetDataWeapons(30), nullptr);
}

TEST_F(AppManagerTest, ABrokenTableIsNamedAndChangesNothing) {
    Put("weapons.json", R"([{"lvl":1},{"lvl":"two"}])");
    EXPECT_EQ(AppManager::LoadGameData(content_.string()).error,
              "weapons.json: element 1: field 'lvl': expected an integer");
    EXPECT_FALSE(AppManager::IsGameDataLoaded());
    EXPECT_EQ(GameConfig::Instance.max_weapons_level, 30);
    EXPECT_EQ(AppManager::GetDataArmor(1), nullptr);
    EXPECT_TRUE(fs::is_empty(data_));  // neither a save nor preferences

    Put("weapons.json", WeaponTable(3));
    ASSERT_EQ(AppManager::LoadGameData(content_.string()).error, "");
    fs::remove(content_ / "armor.json");
    EXPECT_EQ(AppManager::LoadGameData(content_.string()).error, "armor.json: cannot be read");
    EXPECT_EQ(GameConfig::Instance.max_weapons_level, 3);
    EXPECT_NE(AppManager::GetDataArmor(1), nullptr);
}

// Unchanged progress too: the minute's save also carries what no fingerprint sees (a file
// removed under the game).
TEST_F(AppManagerTest, SavesEveryMinuteOfGameTime) {
    MakeManager();
    const std::vector<double>& writes = CountWrites();
    Run(60 - kStep);
    EXPECT_EQ(writes.size(), 0u);
    Run(kStep);
    EXPECT_EQ(writes.size(), 1u);
    EXPECT_EQ(SavedCoins(), 0);

    engine::Time::timeScale = 0.5f;  // game time runs at half speed: a minute takes two
    Run(120 - kStep);
    EXPECT_EQ(writes.size(), 1u);
    Run(kStep);
    engine::Time::timeScale = 1;
    EXPECT_EQ(writes.size(), 2u);
}

// Busy play changes the progress at every step: each change is in the file within the gap,
// and the writes are never closer than the gap.
TEST_F(AppManagerTest, AChangeIsSavedWithinTheGapAndWritesAreTheGapApart) {
    MakeManager();
    const std::vector<double>& writes = CountWrites();
    Run(5);
    ASSERT_EQ(writes.size(), 0u);
    UserData::Instance.Coin = 1;
    Run(kStep);
    EXPECT_EQ(SavedCoins(), 1);  // after a quiet while, at once

    const int per_gap = static_cast<int>(SaveSchedule::kSaveGap / kStep);
    std::vector<int32_t> set;  // the coins set at each step
    for (int step = 0; step < 40; ++step) {
        UserData::Instance.Coin = 100 + step;
        set.push_back(UserData::Instance.Coin);
        Run(kStep);
        if (step >= per_gap) {
            EXPECT_GE(SavedCoins(), set[step - per_gap]) << "step " << step;
        }
    }
    ASSERT_GE(writes.size(), 5u);
    for (size_t i = 1; i < writes.size(); ++i)
        EXPECT_GE(writes[i] - writes[i - 1], SaveSchedule::kSaveGap - 1e-6) << "write " << i;
    EXPECT_LE(writes.size(), 1u + 40 / per_gap);

    // Quiet again: nothing more is written until the minute's save.
    const size_t written = writes.size();
    Run(20);
    EXPECT_EQ(writes.size(), written);
}

// A failed write is tried again after a minute, not at every change; a save that cannot be
// written at all (held, or a folder that takes none) is not tried.
TEST_F(AppManagerTest, AChangeThatCannotBeSavedIsNotTriedAgainAndAgain) {
    MakeManager();
    const std::vector<double>& writes = CountWrites();
    engine::files::testing::FailOperation(1, ENOSPC, /*from_then_on=*/true);
    for (int step = 0; step < 40; ++step) {
        ++UserData::Instance.Coin;
        Run(kStep);
    }
    EXPECT_EQ(writes.size(), 1u);
    engine::files::testing::StopFailing();
    Run(SaveSchedule::kRetryGap);
    EXPECT_EQ(SavedCoins(), 40);

    game_state.save_held = true;
    const size_t tried = writes.size();
    for (int step = 0; step < 40; ++step) {
        ++UserData::Instance.Coin;
        Run(kStep);
    }
    EXPECT_EQ(writes.size(), tried);
}

TEST_F(AppManagerTest, CleansCachedAssetsEveryTwentySeconds) {
    MakeManager();
    EXPECT_FALSE(engine::Input::multiTouchEnabled);
    // The counter is static and may already be above zero, so the test compares against its value
    // at this point.
    const size_t before = engine::Resources::unload_count();
    Run(20 - kStep);
    EXPECT_EQ(engine::Resources::unload_count(), before);
    Run(kStep);
    EXPECT_EQ(engine::Resources::unload_count(), before + 1);
    Run(40);
    // The further 40 seconds pass the marks at 40 and 60 seconds, which adds two cleanings to the
    // first.
    EXPECT_EQ(engine::Resources::unload_count(), before + 3);
}

TEST_F(AppManagerTest, PauseAndQuitSaveButResumeDoesNot) {
    MakeManager();
    UserData::Instance.Coin = 3;
    engine::Application::Pause(true);
    // No tick runs in this test, so the save must be written inside the pause call itself.
    EXPECT_EQ(SavedCoins(), 3);
    UserData::Instance.Coin = 4;
    engine::Application::Pause(false);
    EXPECT_EQ(SavedCoins(), 3);
    engine::Application::Quit();
    EXPECT_EQ(SavedCoins(), 4);
}

TEST_F(AppManagerTest, ADestroyedManagerUnregistersAndStopsItsRoutines) {
    AppManager& app = MakeManager();
    engine::Destroy(&app.gameObject());
    world_.Tick(kStep);
    EXPECT_FALSE(AppManager::Instance);
    const size_t cleans = engine::Resources::unload_count();
    // Long enough for two minute saves and six cleanings if a routine were still running. The
    // missing file also shows that destroying the manager does not save.
    Run(120);
    EXPECT_EQ(SavedCoins(), -1);
    EXPECT_EQ(engine::Resources::unload_count(), cleans);
}
