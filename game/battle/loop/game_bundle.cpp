// Template lookups of the battle.
#include "game/battle/loop/game_bundle.h"

#include "engine/core/random.h"

namespace {
// Turns a level or a random draw into a template reference, handing out pointers into the bundle's
// own vectors, so a pointer is good only until its list changes.
const engine::AssetReference* ByLevel(const std::vector<engine::AssetReference>& list,
                                      int32_t level) {
    if (level < 1 || level > static_cast<int32_t>(list.size())) return nullptr;
    return &list[static_cast<size_t>(level - 1)];
}

const engine::AssetReference* AnyOf(const std::vector<engine::AssetReference>& list) {
    if (list.empty()) return nullptr;
    // The upper bound is the size itself, so Range has to leave it out for the index to stay
    // inside the list.
    return &list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}
}  // namespace

const engine::AssetReference* GameBundle::GetReferenceWeapon(int32_t level) const {
    return ByLevel(weaponBundle, level);
}

const engine::AssetReference* GameBundle::GetReferenceShield(int32_t level) const {
    return ByLevel(shieldBundle, level);
}

const engine::AssetReference* GameBundle::GetReferenceBoss(int32_t levelRound) const {
    // With 3 bosses, round 3 takes entry 2, while round 4, and also round 0, falls through to a
    // random one.
    if (levelRound >= 1 && levelRound - 1 < static_cast<int32_t>(bossBundle.size()))
        return &bossBundle[static_cast<size_t>(levelRound - 1)];
    return AnyOf(bossBundle);
}

const engine::AssetReference* GameBundle::GetReferenceEnemy() const {
    return AnyOf(normalEnemyBundle);
}
