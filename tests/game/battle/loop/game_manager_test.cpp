// The battle loop on a small fixture: the enemy slot and its walk, the kill quota and the
// boss, the level rise with its save and landscape change, the rebuild after a death (which
// leaves the boosts' countdowns running), the kills the enemies report, and the signals that
// reach the play overlay.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/battle/enemies/i_enemies.h"
#include "game/battle/hero/player.h"
#include "game/battle/landscape/bg_manager.h"
#include "game/battle/landscape/parallax_manager.h"
#include "game/battle/loop/game_bundle.h"
#include "game/battle/loop/game_manager.h"
#include "game/core/data/game_config.h"
#include "game/core/flow/app_manager.h"
#include "game/core/save/save_game.h"
#include "game/core/save/user_data.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/items/boosts/boost_clock.h"
#include "game/sound/sound_manager.h"
#include "game/ui/main_screen/ui_game.h"
#include "game/ui/main_screen/ui_play.h"
#include "tests/game/game_state_fixture.h"

namespace {

constexpr float kStep = 1.0f / 60;
using engine::Vector3;

// The least an enemy needs for the manager's sake: it has a place, counts its Init calls and can
// report a death. Hits do nothing and its health never reads empty, so it dies just when a test
// calls DoDie.
class StubEnemy : public IEnemies {
  public:
    bool is_boss = false;
    int inits = 0;
    void Init(const EnemyData& /*data*/) override { ++inits; }
    // There is no enemy pool in this fixture, so giving an enemy back destroys its object and the
    // manager's child count falls with it.
    void ReturnToPool() override { engine::Destroy(&gameObject()); }
    void SetPosition(engine::Vector2 p) override { transform().SetPosition({p.x, p.y, 0}); }
    engine::Vector2 GetPosition() override {
        return {transform().position().x, transform().position().y};
    }
    engine::Transform& GetSceneNode() override { return transform(); }
    bool IsBoss() const override { return is_boss; }
    int32_t GetDef() const override { return 0; }
    float GetBlockChange() const override { return 0; }
    engine::Vector3 GetPositionRender() override { return transform().position(); }
    void DoHit(int32_t /*damage*/) override {}
    bool IsEmptyHP() const override { return false; }
    // Raises the signal and leaves the rest to the listener; the stub neither removes itself nor
    // counts anything.
    void DoDie() override { on_died.Invoke(*this); }
};

// What the manager signals, as a listener above it hears it.
class SignalTrace : public engine::Behaviour {
  public:
    int heroes = 0, hero_deaths = 0;
    std::vector<bool> enemy_deaths;  // is_boss
    void OnHeroSpawned() { ++heroes; }
    void OnHeroDied() { ++hero_deaths; }
    void OnEnemyDied(bool is_boss) { enemy_deaths.push_back(is_boss); }

    void Listen(GameManager& battle) {
        spawned_ = battle.on_hero_spawned.Subscribe(
            engine::Callback<>::Bind(this, &SignalTrace::OnHeroSpawned));
        died_ =
            battle.on_hero_died.Subscribe(engine::Callback<>::Bind(this, &SignalTrace::OnHeroDied));
        enemy_died_ = battle.on_enemy_died.Subscribe(
            engine::Callback<bool>::Bind(this, &SignalTrace::OnEnemyDied));
    }

  private:
    // The subscriptions are members, so they are held for as long as this component exists.
    engine::Subscription spawned_, died_, enemy_died_;
};

// The lambda captures the key by value because the template is used long after this call, when the
// caller's string may be gone.
void RegisterStubEnemy(const std::string& key, bool is_boss) {
    engine::Templates::Register(
        key, [key, is_boss](engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& object = engine::CreateGameObject(key, parent);
            object.AddComponent<StubEnemy>().is_boss = is_boss;
            return object;
        });
}

class GameManagerTest : public GameStateTest {
  protected:
    // Puts back what outlives a single world: game data is loaded, the save in the scratch folder
    // is cleaned, and the log is emptied so that a line found later comes from this test. The
    // templates are registered here so that Build and the manager can create them by key.
    void SetUp() override {
        ASSERT_EQ(AppManager::LoadGameData(BRINDLEMOOR_CONTENT_DIR "/data").error, "");
        SaveGame::Clean(dir_.path().string());
        engine::LogBuffer::Clear();

        engine::Templates::Register(
            "test_hero", [](engine::Transform* parent) -> engine::GameObject& {
                engine::GameObject& object = engine::CreateGameObject("hero", parent);
                object.AddComponent<Player>();
                return object;
            });
        RegisterStubEnemy("test_enemy", false);
        RegisterStubEnemy("test_boss", true);
        for (int i = 0; i < 2; ++i) {
            const std::string key = "test_land_" + std::to_string(i);
            engine::Templates::Register(key,
                                        [key](engine::Transform* parent) -> engine::GameObject& {
                                            return engine::CreateGameObject(key, parent);
                                        });
        }
    }

    // Runs before the fixture's members, world_ among them, are destroyed, so the manager's static
    // instance is reset while its world still exists.
    void TearDown() override { GameManager::ResetInstance(); }

    // Wires the whole battle inside one build scope. The manager's spawn points and hero template
    // are set, and both listeners attached, before the scope closes, because the hero has already
    // been spawned and signalled when Build returns. Passing another template key lets a test see
    // what happens when the hero can't be created.
    void Build(const std::string& heroTemplate = "test_hero") {
        engine::World::BuildScope scope(world_);
        engine::CreateGameObject("app").AddComponent<AppManager>();
        engine::CreateGameObject("events").AddComponent<ActionEventDispatcher>();

        sound_ = &engine::CreateGameObject("sound").AddComponent<SoundManager>();
        // A silent clip is enough, since the tests look for its name in the list of played clips;
        // NoticeSounds depends on the name "notice".
        sound_->_SoundDictionary[static_cast<int32_t>(AudioEnums::SoundId::Fx_Notice_Boss)] = {
            std::make_shared<engine::AudioClip>("notice", std::vector<float>(441, 0.f))};

        auto& bundle = engine::CreateGameObject("bundle").AddComponent<GameBundle>();
        bundle.normalEnemyBundle = {{"test_enemy"}};
        bundle.bossBundle = {{"test_boss"}};

        engine::GameObject& screen = engine::CreateGameObject("ui");
        ui_game_ = &screen.AddComponent<UIGame>();
        ui_game_->image_transition =
            &engine::CreateGameObject("fade", &screen.transform()).AddComponent<engine::Image>();
        ui_play_ = &screen.AddComponent<UIPlay>();
        ui_play_->img_lvl_process_bar =
            &engine::CreateGameObject("bar", &screen.transform()).AddComponent<engine::Image>();
        ui_play_->tf_boss_notice = &engine::CreateGameObject("notice", &screen.transform());
        ui_game_->ui_play = ui_play_;

        bg_ = &engine::CreateGameObject("bg").AddComponent<BgManager>();
        // Two landscapes, so a change shows as index 0 becoming 1, with five levels needed between
        // changes.
        bg_->bgAsset = {{"test_land_0"}, {"test_land_1"}};
        bg_->refreshEachLevel = 5;
        engine::CreateGameObject("parallax").AddComponent<ParallaxManager>();

        clock_ = &engine::CreateGameObject("clock").AddComponent<BoostClock>();
        gm_ = &engine::CreateGameObject("battle").AddComponent<GameManager>();
        gm_->transform_spawn_enemies = {6, 3.4f, 0};
        gm_->transform_spawn_player = {-2.5f, 3.4f, 0};
        gm_->playerTemplate = heroTemplate;
        ui_play_->Listen(*gm_);
        trace_ = &engine::CreateGameObject("trace").AddComponent<SignalTrace>();
        trace_->Listen(*gm_);
    }

    // Gives null while the slot is empty, which is normal for a few ticks after a build or a
    // removal, so tests check it before use.
    StubEnemy* Enemy() const {
        return gm_->enemy ? dynamic_cast<StubEnemy*>(gm_->enemy.get()) : nullptr;
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) world_.Tick(kStep);
    }
    // Empties the slot without counting a kill, then runs six ticks so that the next enemy can
    // take the place. Tests that need the count use DoDie or UpdateEnemyKilled.
    void KillEnemy() {
        gm_->RemoveEnemy();
        Run(0.1f);
    }
    // Counts every notice played so far in the test, not those since the last call, so an
    // unchanged result means no new warning.
    int NoticeSounds() const {
        int count = 0;
        for (const std::string& name : engine::AudioSystem::PlayedClipNames())
            count += name == "notice";
        return count;
    }

    // Must stay above world_: members are initialised in order of declaration, and world_ takes
    // its data folder from this one.
    ScratchFolder dir_{"bm_game_manager_test"};
    engine::World world_{
        engine::WorldOptions{.seed = 1, .data_dir = dir_.path(), .echo_log = false}};
    // These pointers are set by Build and refer to components that live in world_.
    GameManager* gm_ = nullptr;
    BoostClock* clock_ = nullptr;
    SignalTrace* trace_ = nullptr;
    UIGame* ui_game_ = nullptr;
    UIPlay* ui_play_ = nullptr;
    BgManager* bg_ = nullptr;
    SoundManager* sound_ = nullptr;
};

}  // namespace

TEST_F(GameManagerTest, OneEnemyAtATimeWalksTowardsTheHeroUntilTheyMeet) {
    Build();
    ASSERT_NE(gm_->GetPlayer(), nullptr);
    EXPECT_TRUE(gm_->is_ready);
    EXPECT_EQ(gm_->GetPlayer()->transform().position(), Vector3(-2.5f, 3.4f, 0));
    // The hero is there as soon as Build returns, but the enemy slot is still waiting and needs
    // ticks to be filled.
    EXPECT_TRUE(gm_->isWaitingToFillEnemy);
    Run(2 * kStep);
    ASSERT_NE(Enemy(), nullptr);
    EXPECT_FALSE(Enemy()->is_boss);
    EXPECT_EQ(Enemy()->inits, 1);
    EXPECT_TRUE(gm_->is_fill_enemy);
    EXPECT_EQ(gm_->transform().childCount(), 2);  // the hero and one enemy

    const float start = Enemy()->GetPosition().x;
    Run(1);
    // The enemy covers 3 units a second, or 0.05 a tick; the tolerance of 0.06 allows for one tick
    // more or less.
    EXPECT_NEAR(Enemy()->GetPosition().x, start - 3, 0.06);
    EXPECT_FLOAT_EQ(Enemy()->GetPosition().y, 3.4f);

    // Stopping the walk keeps the enemy in its slot, so the count of two children also proves that
    // no second one was sent while it stood.
    gm_->SetStateMove(false);
    const float stopped = Enemy()->GetPosition().x;
    Run(1);
    EXPECT_FLOAT_EQ(Enemy()->GetPosition().x, stopped);
    EXPECT_EQ(gm_->transform().childCount(), 2);
}

TEST_F(GameManagerTest, TheQuotasLastKillShowsTheBossNoticeAndOneMoreChangesNothing) {
    Build();
    const int quota = gm_->max_enemy_each_lvl;
    ASSERT_GT(quota, 1);
    // Stops one short of the quota: with a quota of 10 that is nine kills and a bar at 0.9.
    for (int kill = 1; kill < quota; ++kill) gm_->UpdateEnemyKilled(1);
    Run(0.3f);
    EXPECT_FLOAT_EQ(ui_play_->img_lvl_process_bar->fillAmount,
                    static_cast<float>(quota - 1) / static_cast<float>(quota));
    // IsBossEnabled reads the opposite way to the notice: true while it is hidden, false once the
    // last kill has shown it.
    EXPECT_TRUE(ui_play_->IsBossEnabled());

    gm_->UpdateEnemyKilled(1);
    Run(0.3f);
    EXPECT_EQ(gm_->number_enemy_killed, quota);
    EXPECT_FLOAT_EQ(ui_play_->img_lvl_process_bar->fillAmount, 1);
    EXPECT_FALSE(ui_play_->IsBossEnabled());

    ui_play_->img_lvl_process_bar->fillAmount = 0.5f;  // would be redrawn by a counted kill
    // A kill past the quota is dropped before it reaches the count or the bar.
    gm_->UpdateEnemyKilled(1);
    Run(0.3f);
    EXPECT_EQ(gm_->number_enemy_killed, quota);
    EXPECT_FLOAT_EQ(ui_play_->img_lvl_process_bar->fillAmount, 0.5f);
}

TEST_F(GameManagerTest, TheBossComesOnlyAfterTheEnemyInPlayIsGone) {
    Build();
    Run(0.1f);
    ASSERT_NE(Enemy(), nullptr);
    // The call is only a request. It has to wait for the slot, so a second later the ordinary
    // enemy is still in play and no warning has sounded.
    gm_->EnableBoss();
    Run(1);
    ASSERT_NE(Enemy(), nullptr);
    EXPECT_FALSE(Enemy()->is_boss);
    EXPECT_EQ(NoticeSounds(), 0);

    gm_->RemoveEnemy();
    Run(kStep);
    EXPECT_EQ(NoticeSounds(), 1);  // the warning comes with the request
    // The request is used up as soon as the boss is asked for, before the boss appears. That is
    // why the enemy after the boss is an ordinary one again.
    EXPECT_FALSE(gm_->is_enabled_release_boss);
    Run(0.1f);
    ASSERT_NE(Enemy(), nullptr);
    EXPECT_TRUE(Enemy()->is_boss);

    KillEnemy();
    ASSERT_NE(Enemy(), nullptr);
    EXPECT_FALSE(Enemy()->is_boss);  // one boss per call
    EXPECT_EQ(NoticeSounds(), 1);
}

TEST_F(GameManagerTest, BossKillRaisesTheLevelEmptiesTheBarAndSaves) {
    Build();
    // The kills are there to be cleared: the level rise must set the count back to 0 and empty the
    // bar.
    for (int kill = 0; kill < 10; ++kill) gm_->UpdateEnemyKilled(1);
    Run(0.3f);
    gm_->UpdateNextLevelProcess();
    EXPECT_EQ(UserData::Instance.level_process, 2);
    EXPECT_EQ(gm_->number_enemy_killed, 0);
    Run(0.3f);
    EXPECT_FLOAT_EQ(ui_play_->img_lvl_process_bar->fillAmount, 0);

    // The save is read back as raw text, so the check covers what is on disk and not just the
    // value in memory. The searched text has no space after the colon and must match the way the
    // save is written.
    std::ifstream file(SaveGame::file_path);
    ASSERT_TRUE(file.good());
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("\"level_process\":2"), std::string::npos) << text.str();
    EXPECT_TRUE(gm_->is_ready);  // 2 - 0 < 5: no landscape change
}

TEST_F(GameManagerTest, LandscapeChangesBehindTheBlackScreenFiveLevelsAfterTheLast) {
    Build();
    Run(0.1f);
    // With the last change at level 1, level 5 is four levels on and leaves the landscape alone,
    // while level 6 is five on and starts the change.
    bg_->lastLevel = 1;
    UserData::Instance.level_process = 4;
    gm_->UpdateNextLevelProcess();  // 5: too early
    Run(0.1f);
    EXPECT_TRUE(gm_->is_ready);
    EXPECT_EQ(bg_->indexBg, 0);

    gm_->UpdateNextLevelProcess();  // 6
    // The battle stops being ready within the call itself, before any tick, and stays so until the
    // transition is over.
    EXPECT_FALSE(gm_->is_ready);
    Run(0.3f);
    EXPECT_EQ(bg_->indexBg, 0);  // not yet black
    EXPECT_FALSE(gm_->is_ready);
    Run(0.2f);
    // The landscape is swapped between 0.3 and 0.5 seconds after the call, once the screen is
    // black, and the battle is ready again by 0.9.
    EXPECT_EQ(bg_->indexBg, 1);
    EXPECT_EQ(bg_->lastLevel, 6);
    EXPECT_TRUE(BgManager::IsLoadedBG);
    EXPECT_FALSE(gm_->is_ready);  // the transition has only begun
    Run(0.4f);
    EXPECT_TRUE(gm_->is_ready);
    // One child means the old landscape was removed and not just covered by the new one.
    ASSERT_EQ(bg_->transform().childCount(), 1);
    EXPECT_EQ(bg_->transform().GetChild(0).gameObject().name, "test_land_1");
}

TEST_F(GameManagerTest, DeathRebuildsTheLevelAndCountdownsRunOn) {
    Build();
    // Sets everything a rebuild has to undo or keep: level 3, a full kill count, a boss in play
    // and a stopped walk.
    UserData::Instance.level_process = 3;
    Run(0.1f);
    for (int kill = 0; kill < 10; ++kill) gm_->UpdateEnemyKilled(1);
    gm_->EnableBoss();
    KillEnemy();
    ASSERT_TRUE(Enemy() && Enemy()->is_boss);
    gm_->SetStateMove(false);

    std::vector<float> updates;
    bool completed = false;
    // The callbacks write to locals by reference, which works because every tick of this countdown
    // runs inside the test body.
    clock_->RunTime(
        5, [&] { completed = true; }, [&](float t) { updates.push_back(t); });
    Player* old_hero = gm_->GetPlayer();

    // With true the rebuild is held back for a second before the fade, so the old hero is still
    // there at 1.2 seconds and replaced by 1.5. The tests that pass false see the new hero within
    // half a second.
    gm_->RefreshGame(true);
    Run(1.2f);
    EXPECT_EQ(gm_->GetPlayer(), old_hero);  // waits a second, then fades
    Run(0.3f);
    ASSERT_NE(gm_->GetPlayer(), nullptr);
    EXPECT_NE(gm_->GetPlayer(), old_hero);
    // The level reached is kept, while the kills, the boss notice and the stopped walk are put
    // back to their starting state.
    EXPECT_EQ(UserData::Instance.level_process, 3);
    EXPECT_EQ(gm_->number_enemy_killed, 0);
    EXPECT_TRUE(ui_play_->IsBossEnabled());  // notice hidden
    EXPECT_FALSE(gm_->is_stop_moving);
    Run(0.1f);
    ASSERT_NE(Enemy(), nullptr);
    EXPECT_FALSE(Enemy()->is_boss);

    Run(6);
    // Six values for five seconds, as both ends are reported. The rebuild falls inside the first
    // two seconds, so an unbroken row shows that it neither paused nor restarted the countdown.
    EXPECT_EQ(updates, (std::vector<float>{5, 4, 3, 2, 1, 0}));
    EXPECT_TRUE(completed);
}

TEST_F(GameManagerTest, TheEnemyInPlayReportsItsDeathAndTheManagerCountsIt) {
    Build();
    Run(0.1f);
    ASSERT_NE(Enemy(), nullptr);
    // The count, the empty slot and the signal are all checked without a tick, so the manager must
    // handle the death inside the on_died call.
    Enemy()->DoDie();
    EXPECT_EQ(gm_->number_enemy_killed, 1);
    EXPECT_FALSE(gm_->HasEnemy());
    EXPECT_EQ(trace_->enemy_deaths, std::vector<bool>{false});

    Run(0.1f);
    StubEnemy* gone = Enemy();
    ASSERT_NE(gone, nullptr);
    gm_->RemoveEnemy();
    // Comes before the next tick, on the enemy just taken out of the slot, and must add neither to
    // the count nor to the signals.
    gone->DoDie();  // no longer the enemy in play: nothing to count
    EXPECT_EQ(gm_->number_enemy_killed, 1);

    // Starts at 1 because the first enemy's death is already counted.
    for (int kill = 1; kill < gm_->max_enemy_each_lvl; ++kill) gm_->UpdateEnemyKilled(1);
    gm_->EnableBoss();
    Run(0.2f);
    ASSERT_TRUE(Enemy() && Enemy()->is_boss);
    // A boss's death raises the level and clears the count by itself, with no call to
    // UpdateNextLevelProcess from the test.
    Enemy()->DoDie();
    EXPECT_EQ(UserData::Instance.level_process, 2);
    EXPECT_EQ(gm_->number_enemy_killed, 0);
    // Two entries for three deaths: the one reported after removal left no trace.
    EXPECT_EQ(trace_->enemy_deaths, (std::vector<bool>{false, true}));
}

TEST_F(GameManagerTest, TheBossIsReadyFromTheQuotasLastKillUntilCalledOrRebuilt) {
    Build();
    // Looks at the notice object itself, so the manager's state and what the player sees are
    // compared side by side. Both must change within the call, as no tick runs before the checks.
    const auto shown = [&] { return ui_play_->tf_boss_notice->activeSelf(); };
    EXPECT_FALSE(gm_->IsBossReady());
    EXPECT_FALSE(shown());
    for (int kill = 0; kill < gm_->max_enemy_each_lvl; ++kill) gm_->UpdateEnemyKilled(1);
    EXPECT_TRUE(gm_->IsBossReady());
    EXPECT_TRUE(shown());
    gm_->EnableBoss();
    EXPECT_FALSE(gm_->IsBossReady());
    EXPECT_FALSE(shown());

    // Stands in for the boss's death and sets the kill count back to 0; without it the next kills
    // would be past the quota and the boss would not become ready again.
    gm_->UpdateNextLevelProcess();  // the boss fell
    for (int kill = 0; kill < gm_->max_enemy_each_lvl; ++kill) gm_->UpdateEnemyKilled(1);
    ASSERT_TRUE(gm_->IsBossReady());
    // The second way to lose a ready boss: the rebuild takes it back although nobody called it.
    gm_->RefreshGame(false);
    Run(0.5f);
    EXPECT_FALSE(gm_->IsBossReady());
    EXPECT_FALSE(shown());
}

TEST_F(GameManagerTest, EachHeroAndHisDeathAreSignalledAndHisStopsReachTheManager) {
    Build();
    // The first hero is spawned during Build, so this holds only because the trace was attached
    // before the scope closed.
    EXPECT_EQ(trace_->heroes, 1);
    Player* hero = gm_->GetPlayer();
    // The two flags are opposites: a hero who reports that he does not walk sets is_stop_moving,
    // and walking again clears it.
    hero->on_walk.Invoke(false);
    EXPECT_TRUE(gm_->is_stop_moving);
    hero->on_walk.Invoke(true);
    EXPECT_FALSE(gm_->is_stop_moving);

    // Far more damage than the hero has health, so one hit kills him and the death is signalled
    // inside the call.
    hero->DoHit(1000000);
    EXPECT_EQ(trace_->hero_deaths, 1);
    gm_->RefreshGame(false);
    Run(0.5f);
    // The rebuild signals its new hero to the same listeners, so they need not subscribe again.
    EXPECT_EQ(trace_->heroes, 2);
    EXPECT_NE(gm_->GetPlayer(), hero);
}

TEST_F(GameManagerTest, MissingHeroTemplateStopsTheBattleWithItsError) {
    Build("no_such_hero");
    EXPECT_EQ(gm_->GetPlayer(), nullptr);
    EXPECT_FALSE(gm_->is_ready);
    const auto& lines = engine::LogBuffer::Lines();
    // Compares whole lines, so the message has to match exactly.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Can not find player!!!"), lines.end());
    // Further ticks must not fill the enemy slot: without a hero the battle stays empty.
    Run(0.5f);
    EXPECT_EQ(gm_->transform().childCount(), 0);
}
