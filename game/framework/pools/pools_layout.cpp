// The effect pools and the boost icon pool, each with its prewarmed copies.

#include "game/framework/pools/pools_layout.h"

#include "engine/core/game_object.h"
#include "game/framework/pools/pool_fx.h"
#include "game/framework/pools/pool_global.h"
#include "game/framework/template_keys.h"

namespace {

// Pre-made copies per effect: enough for a busy fight, and more are made when they run out.
struct FxPoolSize {
    PoolEnums::PoolFxId id;
    int quantity;
};
constexpr FxPoolSize kFxPools[] = {
    {PoolEnums::PoolFxId::fx_unbox, 2},      {PoolEnums::PoolFxId::fx_diamond, 8},
    {PoolEnums::PoolFxId::fx_gold, 16},      {PoolEnums::PoolFxId::fx_hit_damage_number, 8},
    {PoolEnums::PoolFxId::fx_smoke, 2},      {PoolEnums::PoolFxId::fx_merge, 2},
    {PoolEnums::PoolFxId::fx_hit, 4},        {PoolEnums::PoolFxId::fx_number_hp, 4},
    {PoolEnums::PoolFxId::fx_recover_hp, 2}, {PoolEnums::PoolFxId::fx_hit_critical, 2},
};

}  // namespace

void BuildPools() {
    engine::GameObject& fx = engine::CreateGameObject("PoolFx");
    fx.AddComponent<PoolFx>();
    auto& fx_register =
        engine::CreateGameObject("PoolFxRegister", &fx.transform()).AddComponent<PoolFxRegister>();
    for (const FxPoolSize& pool : kFxPools)
        fx_register.poolData.push_back({pool.id, TemplateKeys::Fx(pool.id), pool.quantity, true});

    engine::GameObject& global = engine::CreateGameObject("PoolGlobal");
    global.AddComponent<PoolGlobal>();
    auto& global_register = engine::CreateGameObject("PoolGlobalRegister", &global.transform())
                                .AddComponent<PoolGlobalRegister>();
    const auto boost = PoolEnums::PoolGlobalId::Boost_Icon;
    global_register.poolData.push_back({boost, TemplateKeys::Global(boost), 5, true});
}
