// The blow rule on the damage arithmetic of the core rules and the configured defence share.
#include "game/battle/blow.h"

#include "game/core/data/game_config.h"
#include "game/core/rules/damage_rules.h"

Blow ThrowBlow(const BlowAttacker& attacker, const BlowDefender& defender, BlowRolls& rolls) {
    Blow blow;
    // Drawn against the boost too, so that the boost leaves every later draw where it was.
    if (rolls.Block() < defender.block_chance && !attacker.never_miss) {
        blow.missed = true;
        return blow;
    }
    blow.damage = DamageRules::GetRealDamage(rolls.Damage(), defender.def,
                                             GameConfig::Instance.rate_def_to_effect_dmg);
    blow.dealt = attacker.strikes_critical ? DamageRules::GetDamageWithCritical(
                                                 blow.damage, attacker.critical_rate,
                                                 attacker.critical_damage, rolls.Critical())
                                           : blow.damage;
    blow.leech = attacker.leech * static_cast<float>(blow.damage);
    return blow;
}
