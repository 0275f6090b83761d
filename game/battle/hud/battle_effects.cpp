// Numbers and effects from the effect pool, and reward flights along the motion helper's arc.
#include "game/battle/hud/battle_effects.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/battle/hud/vfx_number_display.h"
#include "game/core/events/action_events.h"
#include "game/core/motion/helper_motion.h"
#include "game/core/wallet/wallet.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/framework/pools/pool_fx.h"
#include "game/kit/counter_positions.h"
#include "game/sound/audio_enums.h"
#include "game/sound/sound_manager.h"

// Shows pooled numbers and effects over the battle and flies rewards to their counters. A reward
// comes in from the wallet's flier, installed in Awake, or by a direct call for coins or gems; it
// is split into shares, and each share rides one pooled piece. When a piece lands it goes back to
// its pool, then its share is posted to the counter and its sound is played. What differs between
// coins and gems is held in this record, so both take the same path.
struct BattleEffects::RewardFx {
    PoolEnums::PoolFxId fx;
    void (*arrived)(int32_t share);  // tells the counter what one arriving piece adds
    AudioEnums::SoundId sound;
};

// A lambda without captures converts to a plain function pointer, so the record holds no state and
// its fields can be copied freely into landing callbacks.
const BattleEffects::RewardFx BattleEffects::kCoinFx{
    PoolEnums::PoolFxId::fx_gold,
    [](int32_t share) { ActionExtension::PostActionEvent(ActionEvents::AddCoinUI{share}); },
    AudioEnums::SoundId::Fx_Coin};
const BattleEffects::RewardFx BattleEffects::kDiamondFx{
    PoolEnums::PoolFxId::fx_diamond,
    [](int32_t share) { ActionExtension::PostActionEvent(ActionEvents::AddDiamondUI{share}); },
    AudioEnums::SoundId::Fx_Diamond};

void BattleEffects::InitDamageNumber(engine::Vector2 position, std::string_view value) {
    ShowNumber(PoolEnums::PoolFxId::fx_hit_damage_number, position, value);
}

void BattleEffects::InitHpNumber(engine::Vector2 position, std::string_view value) {
    ShowNumber(PoolEnums::PoolFxId::fx_number_hp, position, value);
}

void BattleEffects::ShowNumber(PoolEnums::PoolFxId id, engine::Vector2 position,
                               std::string_view value) {
    engine::GameObject* fx = PoolFxExtension::GetPool(id, false);
    if (!fx) return;
    // The display component is what places the number and starts it. An object without one would
    // have nothing to run it, so it goes straight back to the pool.
    if (auto* number = fx->GetComponent<VFXNumberDisplay>())
        number->Enable(position, value);
    else
        PoolFxExtension::SetPool(id, fx);
}

void BattleEffects::InitFx(PoolEnums::PoolFxId id, engine::Vector3 position) {
    engine::GameObject* fx = PoolFxExtension::GetPool(id, false);
    if (!fx) return;
    fx->transform().SetPosition(position);
    // Activated only once it is in place, since enabling is what makes an FxClipPlayer start its
    // clip.
    fx->SetActive(true);
}

void BattleEffects::InitFx(PoolEnums::PoolFxId id, engine::Vector3 position,
                           engine::Vector3 target_position, std::function<void()> OnCompleted) {
    engine::GameObject* fx = PoolFxExtension::GetPool(id, false);
    if (!fx) return;
    fx->transform().SetPosition(position);
    fx->SetActive(true);
    // The callback runs later, when the piece may already be destroyed, so it holds a Ref and asks
    // it again on landing. If the piece is gone, only the return to the pool is skipped;
    // OnCompleted is still called.
    engine::Ref<engine::GameObject> flying = fx;
    Helper::Fx2DMoveTo(target_position, fx->transform(),
                       [flying, id, OnCompleted = std::move(OnCompleted)] {
                           if (engine::GameObject* arrived = flying.get()) {
                               if (auto* pool = arrived->GetComponent<PoolComponent>())
                                   pool->ReturnPools();
                               else
                                   PoolFxExtension::SetPool(id, arrived);
                           }
                           // Runs after the piece is back in its pool, so a callback that starts
                           // another effect can already reuse it. The test matters because calling
                           // an empty std::function throws.
                           if (OnCompleted) OnCompleted();
                       });
}

void BattleEffects::Awake() {
    // The base class goes first because the check below depends on the Instance it settles.
    Singleton<BattleEffects>::Awake();
    if (Instance.get() != this) return;  // a duplicate on its way out flies nothing
    wallet_flier_ = Wallet::InstallFlier(Wallet::Flier::Bind(this, &BattleEffects::FlyToCounter));
}

// Other currencies fly nothing. The counter's position is worked out from the starting point, and
// the flight's icon count becomes the number of pieces asked for.
void BattleEffects::FlyToCounter(const Wallet::Flight& flight) {
    if (flight.currency == Currency::CurrencyId::Coins)
        InitFxCoin(flight.amount, flight.from, CounterPositions::Coin(flight.from), flight.icons);
    else if (flight.currency == Currency::CurrencyId::Gems)
        InitFxDiamond(flight.amount, flight.from, CounterPositions::Gem(flight.from), flight.icons);
}

void BattleEffects::InitFxCoin(int32_t value_coins, engine::Vector3 from_position,
                               engine::Vector3 target_position, int32_t size) {
    InitFxReward(kCoinFx, value_coins, from_position, target_position, size);
}

void BattleEffects::InitFxDiamond(int32_t value_diamond, engine::Vector3 from_position,
                                  engine::Vector3 target_position, int32_t size) {
    InitFxReward(kDiamondFx, value_diamond, from_position, target_position, size);
}

void BattleEffects::InitFxReward(const RewardFx& reward, int32_t value,
                                 engine::Vector3 from_position, engine::Vector3 target_position,
                                 int32_t size) {
    // Also keeps count at one or more below, so the remainder is never taken by zero.
    if (value <= 0) return;
    size = std::max(size, 1);  // at least one piece, so the counter always catches up
    // With 10 coins and a size of 3, three pieces carry 3 each and the rest of 1 flies as one
    // more. With 2 coins and a size of 5, the share is 1 and only two pieces fly, so no piece is
    // worth nothing.
    const int32_t share = size < value ? value / size : 1;
    const int32_t count = std::min(size, value);
    for (int32_t i = 0; i < count; ++i)
        FlyRewardShare(reward, share, from_position, target_position);
    // Without this piece the counter would fall short by what the division drops. When size is at
    // least value, count equals value and nothing is left over.
    if (const int32_t rest = value % count; rest > 0)
        FlyRewardShare(reward, rest, from_position, target_position);
}

void BattleEffects::FlyRewardShare(const RewardFx& reward, int32_t share,
                                   engine::Vector3 from_position, engine::Vector3 target_position) {
    // A reward from x = 2 starts its pieces anywhere between 0.5 and 3.5, so they fan out instead
    // of lying on top of one another; depth is kept.
    const engine::Vector3 start =
        from_position + engine::Vector3{engine::Random::Range(-kCoinSpread, kCoinSpread),
                                        engine::Random::Range(-kCoinSpread, kCoinSpread), 0};
    void (*arrived)(int32_t) = reward.arrived;
    const AudioEnums::SoundId sound = reward.sound;
    InitFx(reward.fx, start, target_position, [arrived, sound, share] {
        arrived(share);
        SoundManagerExtension::PlayAudioSound(sound);
    });
}
