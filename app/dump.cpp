// The headless run's state dump.

#include "app/dump.h"

#include "app/dump_inventory.h"

#include <cstdlib>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/json/record.h"
#include "engine/storage/files.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/hero/player.h"
#include "game/battle/loop/game_manager.h"
#include "game/core/save/user_data.h"
#include "game/core/state/contains.h"
#include "game/ui/main_screen/ui_game.h"
#include "game/ui/main_screen/ui_play.h"
#include "game/ui/main_screen/ui_top.h"
#include "game/ui/messages/ui_message.h"

namespace app {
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
    return "UNKNOWN";
}

DumpJson ShownNumber(const engine::Ref<engine::Text>& text) {
    if (!text) return nullptr;
    char* end = nullptr;
    const long value = std::strtol(text->text.c_str(), &end, 10);
    if (end == text->text.c_str()) return nullptr;
    return value;
}

// Where the previous dump stopped reading the played sounds.
size_t& SoundsRead() {
    static size_t read = 0;
    return read;
}

}  // namespace

DumpJson DumpUserData() {
    return DumpJson::parse(engine::json::Write(UserData::Instance));
}

DumpJson DumpContains() {
    return {
        {"Inventory_armor_quantity", Contains::Inventory_armor_quantity},
        {"Inventory_weapon_quantity", Contains::Inventory_weapon_quantity},
        {"Inventory_shield_quantity", Contains::Inventory_shield_quantity},
        {"Inventory_trinket_quantity", Contains::Inventory_trinket_quantity},
        {"time_craft_reduced", Contains::time_craft_reduced},
        {"Inventory_armor_quantity_added", Contains::Inventory_armor_quantity_added},
        {"Inventory_weapon_quantity_added", Contains::Inventory_weapon_quantity_added},
        {"Inventory_shield_quantity_added", Contains::Inventory_shield_quantity_added},
        {"Inventory_trinket_quantity_added", Contains::Inventory_trinket_quantity_added},
        {"value_boost_gold", Contains::value_boost_gold},
        {"value_boost_def", Contains::value_boost_def},
        {"value_boost_dmg", Contains::value_boost_dmg},
        {"value_boost_rate_drop_gold", Contains::value_boost_rate_drop_gold},
        {"is_never_miss", Contains::is_never_miss},
        {"time_to_push", Contains::time_to_push},
    };
}

DumpJson DumpHero() {
    GameManager* game = GameManager::Instance.get();
    Player* hero = game ? game->GetPlayer() : nullptr;
    if (!hero) return nullptr;
    return {
        {"state", StateName(hero->GetCurrentState())},
        {"current_hp", Player::CURRENT_HP},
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

DumpJson DumpBattle() {
    GameManager* game = GameManager::Instance.get();
    if (!game) return nullptr;
    DumpJson enemy = nullptr;
    if (auto* fighter = dynamic_cast<Enemy*>(game->enemy.get())) {
        enemy = {
            {"boss", fighter->IsBoss()},    {"hp", fighter->_hp},
            {"max_hp", fighter->_max_hp},   {"min_dmg", fighter->_min_dmg},
            {"max_dmg", fighter->_max_dmg}, {"def", fighter->_def},
            {"gold", fighter->_gold},       {"x", fighter->GetPosition().x},
        };
    }
    const UIPlay* play = game->ui_play.get();
    return {
        {"level", UserData::Instance.level_process},
        {"number_enemy_killed", game->number_enemy_killed},
        {"max_enemy_each_lvl", game->max_enemy_each_lvl},
        {"is_ready", game->is_ready},
        {"is_stop_moving", game->is_stop_moving},
        {"boss_notice", play && play->tf_boss_notice && play->tf_boss_notice->activeSelf()},
        {"enemy", enemy},
    };
}

DumpJson DumpUi() {
    const UIGame* game = UIGame::Instance.get();
    const UITop* top = game ? game->ui_top.get() : nullptr;
    const UIPlay* play = game ? game->ui_play.get() : nullptr;
    const UIMessage* messages = UIMessage::Instance.get();
    DumpJson message = nullptr;
    if (messages && messages->transform_ui_message &&
        messages->transform_ui_message->activeInHierarchy() && messages->text_message)
        message = messages->text_message->text;
    return {
        {"coins_shown", top ? ShownNumber(top->text_value_coins) : DumpJson(nullptr)},
        {"gems_shown", top ? ShownNumber(top->text_value_diamond) : DumpJson(nullptr)},
        {"level_label",
         play && play->txt_lvl_process ? DumpJson(play->txt_lvl_process->text) : DumpJson(nullptr)},
        {"message", message},
    };
}

DumpJson DumpSounds() {
    const auto& played = engine::AudioSystem::PlayedClipNames();
    DumpJson sounds = DumpJson::array();
    // The list starts afresh with a new world; never read past its end.
    size_t& read = SoundsRead();
    if (read > played.size()) read = 0;
    for (; read < played.size(); ++read) sounds.push_back(played[read]);
    return sounds;
}

DumpJson DumpLog() {
    return engine::LogBuffer::Lines();
}

DumpJson MakeDump() {
    DumpJson dump;
    dump["time"] = engine::Time::time();
    dump["frame"] = engine::Time::frameCount();
    dump["scene"] = engine::SceneManager::GetActiveScene().name();
    dump["user_data"] = DumpUserData();
    dump["contains"] = DumpContains();
    dump["hero"] = DumpHero();
    dump["battle"] = DumpBattle();
    dump["ui"] = DumpUi();
    dump["sounds"] = DumpSounds();
    dump["log"] = DumpLog();
    dump["inventory"] = DumpInventory();
    dump["craft"] = DumpCraft();
    dump["dialog"] = DumpDialog();
    dump["information"] = DumpInformation();
    return dump;
}

bool WriteDump(const std::string& file, std::string& error) {
    if (engine::files::WriteText(file, MakeDump().dump(2) + "\n")) return true;
    error = "cannot write the dump '" + file + "'";
    return false;
}

}  // namespace app
