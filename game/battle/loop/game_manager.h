// The battle: the hero, the one enemy in play walking towards him, the kill quota and the boss,
// the level rise with its landscape change, and the rebuild after a death. It counts the kills
// the enemies report, and signals what changes to whoever listens above it (the screen, the
// tutorial, the advertisements), knowing none of them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/callback_chain.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/subscription.h"
#include "engine/routine/routine.h"
#include "game/battle/enemies/i_enemies.h"
#include "game/core/events/action_events.h"
#include "game/framework/pools/pool_enums.h"
#include "game/framework/singleton.h"

class Player;

class GameManager : public Singleton<GameManager> {
  public:
    // Scene data.
    engine::Vector3 transform_spawn_enemies;
    engine::Vector3 transform_spawn_player;
    std::string playerTemplate;  // template key

    engine::Ref<Player> player;
    engine::Ref<IEnemies> enemy;
    bool is_fill_enemy = false;
    bool isWaitingToFillEnemy = false;
    bool is_ready = false;
    bool is_stop_moving = false;
    bool is_enabled_release_boss = false;
    engine::Vector3 position_enemies;
    int32_t number_enemy_killed = 0;
    int32_t max_enemy_each_lvl = 10;
    float speed_moving = 3;

    static constexpr float kSpeedMoving = 3;

    // Signals up. Listeners subscribe before the manager wakes (the scene builder connects
    // them), so they also hear the first set-up.
    engine::CallbackChain<> on_started;               // once, as the first battle is set up
    engine::CallbackChain<int32_t> on_level_changed;  // the level now fought
    engine::CallbackChain<int32_t, int32_t> on_kills_changed;  // kills towards the quota, the quota
    engine::CallbackChain<bool>
        on_boss_ready;  // true: the quota is full and the boss waits to be called
    engine::CallbackChain<>
        on_hero_spawned;  // a new hero has woken, before he is set up; once a life
    engine::CallbackChain<> on_hero_died;
    engine::CallbackChain<bool> on_enemy_died;  // is_boss; after the kill is counted

    void InitGame();
    void InitEnemies(engine::Vector3 _position);
    void InitBoss(engine::Vector3 position);
    void SetStateMove(bool is_moving) { is_stop_moving = !is_moving; }
    void RemoveEnemy();
    void UpdateEnemyKilled(int32_t value_added);
    void UpdateNextLevelProcess();
    // The boss is called: it comes once the enemy in play is gone.
    void EnableBoss();
    bool HasEnemy() const { return enemy.get() != nullptr; }
    // The quota is full and the boss has not been called since.
    bool IsBossReady() const { return is_boss_ready_; }
    // Rebuilds the battle after a death behind the screen's fade; nothing without a screen.
    void RefreshGame(bool is_use_animation);
    Player* GetPlayer() const { return player.get(); }

    void InitParameter();
    void InitStart();

  protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

  private:
    Player* InitPlayer(int32_t id, engine::Vector3 position);
    void ManagerEnemy();
    void OnEnemyLoaded(engine::GameObject* copy, engine::Vector3 position, bool is_boss);
    void OnEnemyDied(IEnemies& dead);
    void OnHeroDied();
    void OnHeroFallen();
    void SetBossReady(bool ready);
    // The kills toward the boss, kept in the save too.
    void SetKills(int32_t kills);
    void RefreshAbility(const ActionEvents::RefreshAbility& event);

    engine::Routine LoadNextBackground();
    engine::Routine RefreshAfterDeath(bool is_use_animation);
    engine::RoutineHandle landscape_change_;
    engine::RoutineHandle refresh_;

    // Set once the black screen has asked for the next landscape, so the wait for it does not
    // mistake the old landscape for the new one.
    bool is_next_bg_requested_ = false;
    bool is_boss_ready_ = false;
    engine::Subscription on_refresh_ability_;
    // The hero's and the enemy's reports, replaced with each of them.
    engine::Subscription hero_walk_, hero_died_, hero_fallen_;
    engine::Subscription enemy_died_;
};
