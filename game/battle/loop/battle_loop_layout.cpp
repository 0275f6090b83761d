// The bundle lists every level of weapon and shield, every boss and every enemy look; the game
// manager spawns the hero and the enemies on the path.

#include "game/battle/loop/battle_loop_layout.h"

#include <string>

#include "engine/core/game_object.h"
#include "game/battle/fighter_templates.h"
#include "game/battle/hero/held_item_templates.h"
#include "game/battle/hud/battle_effects.h"
#include "game/battle/loop/game_bundle.h"
#include "game/battle/loop/game_manager.h"
#include "game/framework/template_keys.h"
#include "game/kit/screen_layout.h"

// Fills the bundle with template keys and creates the objects that run the fight; no fighter is
// built here, the bundle holds only references. Weapon and shield levels count from 1 and land at
// entry level - 1, while bosses count from 0, so Boss(0) is the boss of level 1.
void BuildGameBundle() {
    auto& bundle = engine::CreateGameObject("GameBundle").AddComponent<GameBundle>();
    for (int level = 1; level <= WeaponLevels(); ++level)
        bundle.weaponBundle.push_back({TemplateKeys::Weapon(level)});
    for (int level = 1; level <= ShieldLevels(); ++level)
        bundle.shieldBundle.push_back({TemplateKeys::Shield(level)});
    for (int i = 0; i < BossCount(); ++i) bundle.bossBundle.push_back({TemplateKeys::Boss(i)});
    for (const std::string& look : EnemyLooks())
        bundle.normalEnemyBundle.push_back({TemplateKeys::Enemy(look)});
}

void BuildBattleEffects() {
    engine::CreateGameObject("BattleEffects").AddComponent<BattleEffects>();
}

GameManager& BuildGameManager() {
    namespace L = ScreenLayout;
    auto& game = engine::CreateGameObject("GameManager").AddComponent<GameManager>();
    // The spawn points and the hero's key must be set before the component wakes, because its
    // Awake already spawns the hero from them.
    game.transform_spawn_player = {L::kHeroX, L::kPathY, 0};
    game.transform_spawn_enemies = {L::kEnemySpawnX, L::kPathY, 0};
    game.playerTemplate = TemplateKeys::kHero;
    return game;
}
