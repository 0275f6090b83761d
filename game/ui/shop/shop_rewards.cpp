#include "game/ui/shop/shop_rewards.h"

#include "game/battle/hud/battle_effects.h"
#include "game/kit/counter_positions.h"

namespace ShopRewards {
namespace {

engine::Vector3 FlatPosition(const engine::GameObject& object) {
    engine::Vector3 position = object.transform().position();
    position.z = 0;
    return position;
}

}  // namespace

void ShowRibbon(const std::string& text, engine::GameObject* cover, engine::Text* label) {
    if (cover) cover->SetActive(!text.empty());
    if (label) label->text = text;
}

bool FlyCoins(int32_t value, const engine::GameObject& from) {
    BattleEffects* effects = BattleEffects::Instance.get();
    if (!effects) return false;
    const engine::Vector3 start = FlatPosition(from);
    const engine::Vector3 to = CounterPositions::Coin(start);
    effects->InitFxCoin(value, start, to, kMaxFlyingIcons);
    return true;
}

bool FlyGems(int32_t value, const engine::GameObject& from) {
    BattleEffects* effects = BattleEffects::Instance.get();
    if (!effects) return false;
    const engine::Vector3 start = FlatPosition(from);
    const engine::Vector3 to = CounterPositions::Gem(start);
    effects->InitFxDiamond(value, start, to, kMaxFlyingIcons);
    return true;
}

}  // namespace ShopRewards
