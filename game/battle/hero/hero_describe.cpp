// The hero through the game manager, its stats through their final values.

#include "game/battle/hero/hero_describe.h"

#include "game/battle/hero/player.h"
#include "game/battle/hud/hp_view.h"
#include "game/battle/loop/game_manager.h"

namespace {

const char* StateName(Player::PlayerState state) {
    switch (state) {
        case Player::PlayerState::IDLE:
            return "IDLE";
        case Player::PlayerState::ATTACK:
            return "ATTACK";
        case Player::PlayerState::WALK:
            return "WALK";
        case Player::PlayerState::DIE:
            return "DIE";
    }
    // Reached only by a value outside the enumerators. Leaving out a default case lets compilers
    // that check enum switches point at a state added later without a name here.
    return "UNKNOWN";
}

// A missing bar and a bar without numbers both give a null document, so the dump keeps its
// "hp_bar" member either way.
engine::json::Document ShownBar(const HpView* bar) {
    const std::string* shown = bar ? bar->ShownNumbers() : nullptr;
    if (!shown) return nullptr;
    return *shown;
}

}  // namespace

// Both the manager and its hero may be absent. The stats are static and could be read without a
// hero, but they are reported only together with one.
engine::json::Document DescribeHero() {
    GameManager* game = GameManager::Instance.get();
    Player* hero = game ? game->GetPlayer() : nullptr;
    if (!hero) return nullptr;
    return {
        {"state", StateName(hero->GetCurrentState())},
        {"current_hp", Player::CURRENT_HP},
        {"hp_bar", ShownBar(hero->hp_bar.get())},
        {"stats",
         {
             {"MIN_DAMAGE", Player::MIN_DAMAGE.Value()},
             {"MAX_DAMAGE", Player::MAX_DAMAGE.Value()},
             {"PHYSIC_DEFENSE", Player::PHYSIC_DEFENSE.Value()},
             {"BLOCK_CHANGE", Player::BLOCK_CHANGE.Value()},
             {"CRITICAL_CHANGE", Player::CRITICAL_CHANGE.Value()},
             {"CRITICAL_DAMAGE", Player::CRITICAL_DAMAGE.Value()},
             {"HP", Player::HP.Value()},
             {"SPD", Player::SPD.Value()},
             {"LEECH_LIFE", Player::LEECH_LIFE.Value()},
             {"EARN_COIN", Player::EARN_COIN.Value()},
         }},
    };
}
