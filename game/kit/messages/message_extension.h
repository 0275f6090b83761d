// Static entry points of the message display; each does nothing without one.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/render/sprite.h"
#include "game/core/data/tab_inventory_id.h"
#include "game/core/rules/currency.h"

struct MessageExtension {
    static void DisplayMessage(std::string_view message);
    static void DisplayMessage(std::shared_ptr<engine::Sprite> icon, int32_t lvl,
                               std::string_view ability, float block_change, int32_t def,
                               int32_t min_damage, int32_t max_damage, int32_t hp);
    static void EnableWarningBoss();
    static void EnableLevelUp(int32_t level);
    // Said when the hero dies, while the battle restarts.
    static void MessageHeroFell();
    static void CloseMessage();
    // True also when there is no message display.
    static bool IsEnabledInformationEquipment();
    static void MessageFullInventory(TabInventoryId id);
    // Full, and nothing in it merges: the trash is the way out.
    static void MessageDeadEndInventory(TabInventoryId id);
    static void MessageNotCurrency(Currency::CurrencyId currencyId);
    // The saved game could not be read, so the progress of this run is not being kept.
    static void MessageProgressNotSaved();
    static void MessageFolderNotWritable();
    static void MessageSaveFailed();
};
