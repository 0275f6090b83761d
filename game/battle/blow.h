// One blow, the hero's and the enemies' alike. The defender's block roll may make it miss;
// otherwise the attacker's damage roll loses the defender's share of defence, an attacker that
// strikes criticals may add the critical bonus, and the attacker's leech feeds on the damage
// before that bonus. The rolls are asked for in that order and only when needed: a missed blow
// draws no damage roll, and an enemy never draws a critical roll.
#pragma once

#include <cstdint>

#include "engine/core/random.h"

struct BlowAttacker {
    float critical_rate = 0;
    float critical_damage = 0;      // the bonus, as a share of the damage
    float leech = 0;                // the share of the damage the attacker heals
    bool strikes_critical = false;  // the hero; the enemies draw no critical roll
    bool never_miss = false;        // the boost: the block roll is still drawn, then ignored
};

struct BlowDefender {
    int32_t def = 0;
    float block_chance = 0;
};

// Where a blow's numbers come from: the game's random source in play, a script in a test.
class BlowRolls {
  public:
    // From [0, 1]: below the defender's block chance the blow misses.
    virtual float Block() = 0;
    // The attacker's damage before the defence.
    virtual int32_t Damage() = 0;
    // From [0, 1]: below the attacker's critical rate the bonus is added.
    virtual float Critical() = 0;

  protected:
    ~BlowRolls() = default;
};

// The game's random source, with the attacker's own damage roll (its GetDamage()).
template <class Attacker>
class RandomBlowRolls final : public BlowRolls {
  public:
    explicit RandomBlowRolls(const Attacker& attacker) : attacker_(attacker) {}
    float Block() override { return engine::Random::value(); }
    int32_t Damage() override { return attacker_.GetDamage(); }
    float Critical() override { return engine::Random::value(); }

  private:
    const Attacker& attacker_;
};

struct Blow {
    bool missed = false;
    int32_t damage = 0;  // after the defence, before the critical bonus
    int32_t dealt = 0;   // what the defender loses
    float leech = 0;     // what the attacker heals

    // Landed, but the defence took all of it.
    bool blocked() const { return !missed && damage == 0; }
    bool critical() const { return dealt != damage; }
};

// The defence's share is the configured one (GameConfig's rate_def_to_effect_dmg).
Blow ThrowBlow(const BlowAttacker& attacker, const BlowDefender& defender, BlowRolls& rolls);
