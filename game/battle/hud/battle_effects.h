// The battle's effect services, for the fighters and for every feature that shows something
// over the battle: floating damage and health numbers, pooled effects (standing, or flying to a
// point), and coins and gems flying to their counter in shares, each arrival adding its share
// to the counter with its sound.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/subscription.h"
#include "game/framework/pools/pool_enums.h"
#include "game/framework/singleton.h"

namespace Wallet {
struct Flight;
}

class BattleEffects : public Singleton<BattleEffects> {
  public:
    // How far a flying piece may start from where the reward comes from, each way on x and y.
    static constexpr float kCoinSpread = 1.5f;

    void InitDamageNumber(engine::Vector2 position, std::string_view value);
    void InitHpNumber(engine::Vector2 position, std::string_view value);
    void InitFx(PoolEnums::PoolFxId id, engine::Vector3 position);
    // Flies the effect to target_position, gives it back to its pool, then calls OnCompleted.
    void InitFx(PoolEnums::PoolFxId id, engine::Vector3 position, engine::Vector3 target_position,
                std::function<void()> OnCompleted);
    // `value` flies as at most `size` pieces (at least one), which add up to it.
    void InitFxCoin(int32_t value_coins, engine::Vector3 from_position,
                    engine::Vector3 target_position, int32_t size);
    void InitFxDiamond(int32_t value_diamond, engine::Vector3 from_position,
                       engine::Vector3 target_position, int32_t size);

  protected:
    void Awake() override;

  private:
    struct RewardFx;
    static const RewardFx kCoinFx;
    static const RewardFx kDiamondFx;

    void ShowNumber(PoolEnums::PoolFxId id, engine::Vector2 position, std::string_view value);
    // Flies the shares of a reward to its counter, each arrival posting its event and sound.
    void InitFxReward(const RewardFx& reward, int32_t value, engine::Vector3 from_position,
                      engine::Vector3 target_position, int32_t size);
    void FlyRewardShare(const RewardFx& reward, int32_t share, engine::Vector3 from_position,
                        engine::Vector3 target_position);
    // The wallet's flier: a granted prize flies to its counter on the screen.
    void FlyToCounter(const Wallet::Flight& flight);

    engine::Subscription wallet_flier_;
};
