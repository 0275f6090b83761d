// The keys under which the game's templates are registered: one place that names them, read by
// the scene builders (bundles, pools) and the template builders alike.
#pragma once

#include <string>

#include "game/framework/pools/pool_enums.h"

namespace TemplateKeys {

inline constexpr const char* kHero = "Hero";
inline constexpr const char* kAdHolder = "AdHolder";

// "Enemy_slime"; the enemies' art names come from the catalog.
std::string Enemy(const std::string& art_name);
// "Boss_03": one per boss record, 0-based.
std::string Boss(int index);
// "Weapon_07", "Shield_02": levels from 1.
std::string Weapon(int level);
std::string Shield(int level);
// "Landscape_meadow".
std::string Landscape(const std::string& name);
// "Fx_fx_gold", "Global_Boost_Icon".
std::string Fx(PoolEnums::PoolFxId id);
std::string Global(PoolEnums::PoolGlobalId id);

}  // namespace TemplateKeys
