// The battle: the hero, the one enemy in play walking towards him, the kill quota and the boss,
// the level rise with its landscape change, the rebuild after a death, and the small effect
// services (floating numbers, effects, flying coins and gems, a one-second countdown).
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/subscription.h"
#include "engine/routine/routine.h"
#include "game/battle/enemies/i_enemies.h"
#include "game/framework/pools/pool_enums.h"
#include "game/framework/singleton.h"

class Player;
class UIPlay;

class GameManager : public Singleton<GameManager> {
  public:
    // Scene data.
    engine::Vector3 transform_spawn_enemies;
    engine::Vector3 transform_spawn_player;
    std::string playerTemplate;  // template key
    engine::Ref<UIPlay> ui_play;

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
    static constexpr float kCoinSpread = 1.5f;

    void InitGame();
    void InitEnemies(engine::Vector3 _position);
    void InitBoss(engine::Vector3 position);
    void SetStateMove(bool is_moving) { is_stop_moving = !is_moving; }
    void RemoveEnemy();
    void UpdateEnemyKilled(int32_t value_added);
    void UpdateNextLevelProcess();
    void EnableBoss() { is_enabled_release_boss = true; }
    bool HasEnemy() const { return enemy.get() != nullptr; }
    void RefreshGame(bool is_use_animation);
    Player* GetPlayer() const { return player.get(); }

    // Reports `time`, then once per second of game time the time left down to 0, then
    // completes. Stopped, with OnCompleted never called, when the battle is rebuilt.
    engine::RoutineHandle RunTime(float time, std::function<void()> OnCompleted,
                                  std::function<void(float)> OnUpdate);

    void InitDamageNumber(engine::Vector2 position, std::string_view value);
    void InitHpNumber(engine::Vector2 position, std::string_view value);
    void InitFx(PoolEnums::PoolFxId id, engine::Vector3 position);
    void InitFx(PoolEnums::PoolFxId id, engine::Vector3 position, engine::Vector3 target_position,
                std::function<void()> OnCompleted);
    void InitFxCoin(int32_t value_coins, engine::Vector3 from_position,
                    engine::Vector3 target_position, int32_t size);
    void InitFxDiamond(int32_t value_diamond, engine::Vector3 from_position,
                       engine::Vector3 target_position, int32_t size);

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
    void RefreshAbility(const std::any& param);
    void ShowNumber(PoolEnums::PoolFxId id, engine::Vector2 position, std::string_view value);
    struct RewardFx;
    static const RewardFx kCoinFx;
    static const RewardFx kDiamondFx;
    // Flies the shares of a reward to its counter, each arrival posting its event and sound.
    void InitFxReward(const RewardFx& reward, int32_t value, engine::Vector3 from_position,
                      engine::Vector3 target_position, int32_t size);
    void FlyRewardShare(const RewardFx& reward, int32_t share, engine::Vector3 from_position,
                        engine::Vector3 target_position);

    engine::Routine LoadNextBackground();
    engine::Routine RefreshAfterDeath(bool is_use_animation);
    engine::RoutineHandle landscape_change_;
    engine::RoutineHandle refresh_;
    engine::Routine CountDown(float time, std::function<void()> OnCompleted,
                              std::function<void(float)> OnUpdate);

    // Set once the black screen has asked for the next landscape, so the wait for it does not
    // mistake the old landscape for the new one.
    bool is_next_bg_requested_ = false;
    engine::Subscription on_refresh_ability_;
};
