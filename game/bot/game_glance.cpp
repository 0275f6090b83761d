/*
 * Reads the running game into a BotState, checking the battle, enemy, hero and panel pointers
 * first, so a glance outside a battle works too. Whatever it doesn't reach keeps its default. The
 * counters are returned apart, as running totals.
 */
#include "game/bot/game_glance.h"

#include "game/ads/ad_on_screen.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/hero/player.h"
#include "game/battle/loop/game_manager.h"
#include "game/core/save/user_data.h"
#include "game/core/wallet/wallet.h"
#include "game/items/inventory/inventory.h"
#include "game/kit/messages/messages_describe.h"
#include "game/ui/away/welcome_back.h"

namespace bot {

BotState GlanceAtGame() {
    BotState state;
    state.level = UserData::Instance.level_process;
    state.coins = UserData::Instance.Coin;
    state.gems = UserData::Instance.Diamond;
    if (const GameManager* game = GameManager::Instance.get()) {
        state.in_battle = true;
        state.kills = game->number_enemy_killed;
        // With no enemy, or one of another type, the cast gives null and boss_fighting stays
        // false.
        if (const auto* enemy = dynamic_cast<const Enemy*>(game->enemy.get()))
            state.boss_fighting = enemy->IsBoss();
        // Only death is told apart: a living hero reads as empty, like no hero.
        if (Player* hero = game->GetPlayer())
            state.hero_state = hero->GetCurrentState() == Player::PlayerState::DIE ? "DIE" : "";
    }
    state.ad_showing = AdOnScreen() ? "on screen" : "";
    if (const engine::json::Document message = DescribeShownMessage(); message.is_string())
        state.message = message.get<std::string>();
    if (const WelcomeBack* away = WelcomeBack::Instance.get(); away && away->IsShown()) {
        state.away_shown = true;
        state.away_coins = away->OfferedCoins();
    }
    return state;
}

GameCounters ReadGameCounters() {
    const Wallet::Flow& coins = Wallet::FlowOf(Currency::CurrencyId::Coins);
    // The order must follow the fields of GameCounters; a swap would still compile.
    return {coins.earned, coins.spent, Inventory::boxes_opened};
}

}  // namespace bot
