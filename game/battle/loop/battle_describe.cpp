// The loop read from the game manager, the enemy from the fighter it holds. The boss notice is
// the battle's own "boss ready": the screen shows the notice exactly while it holds.

#include "game/battle/loop/battle_describe.h"

#include "game/battle/enemies/enemy.h"
#include "game/battle/hud/hp_view.h"
#include "game/battle/loop/game_manager.h"
#include "game/core/save/user_data.h"

engine::json::Document DescribeBattle() {
    GameManager* game = GameManager::Instance.get();
    if (!game) return nullptr;
    engine::json::Document enemy = nullptr;
    if (auto* fighter = dynamic_cast<Enemy*>(game->enemy.get())) {
        enemy = {
            {"boss", fighter->IsBoss()},    {"hp", fighter->_hp},
            {"max_hp", fighter->_max_hp},   {"min_dmg", fighter->_min_dmg},
            {"max_dmg", fighter->_max_dmg}, {"def", fighter->_def},
            {"gold", fighter->_gold},       {"x", fighter->GetPosition().x},
        };
        const std::string* shown = fighter->hp_view ? fighter->hp_view->ShownNumbers() : nullptr;
        enemy["hp_bar"] = shown ? engine::json::Document(*shown) : engine::json::Document(nullptr);
    }
    return {
        {"level", UserData::Instance.level_process},
        {"number_enemy_killed", game->number_enemy_killed},
        {"max_enemy_each_lvl", game->max_enemy_each_lvl},
        {"is_ready", game->is_ready},
        {"is_stop_moving", game->is_stop_moving},
        {"boss_notice", game->IsBossReady()},
        {"enemy", enemy},
    };
}
