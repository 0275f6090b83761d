// Reading the configuration, with the built-in defaults as the fallback.
#include "game/core/data/game_config.h"

#include "engine/json/record.h"
#include "engine/storage/files.h"
#include "game/core/state/game_state.h"

// Points the shared configuration at the copy held in the game state, so assigning to Instance
// writes into that state. Read turns the text of a file into a GameConfig and reports no error of
// its own, while Problem is a separate range check that its caller has to run on the result.
GameConfig& GameConfig::Instance = game_state.config;

GameConfig GameConfig::Read(const std::string& path) {
    // A missing or broken configuration is not worth stopping the game for.
    std::optional<std::string> text = engine::files::ReadText(path);
    if (!text) return GameConfig{};
    engine::json::Result<GameConfig> config = engine::json::Parse<GameConfig>(*text);
    return config ? *config.value : GameConfig{};
}

ContentProblem GameConfig::Problem() const {
    if (ad_prize_coins < 0) return {"ad_prize_coins", "must not be below 0"};
    if (ad_prize_gems < 0) return {"ad_prize_gems", "must not be below 0"};
    if (shop_ads_per_hour < 0) return {"shop_ads_per_hour", "must not be below 0"};
    if (boss_drops < 1) return {"boss_drops", "must be at least 1"};
    if (box_coin_price_per_level < 0) return {"box_coin_price_per_level", "must not be below 0"};
    if (rebirth_level < 2) return {"rebirth_level", "must be at least 2"};
    // Every comparison with NaN is false, so the negated form rejects it where a plain `< 0` would
    // let it through. 0.005 passes; 1 does not.
    if (!(rebirth_bonus_per_level >= 0) || !(rebirth_bonus_per_level < 1))
        return {"rebirth_bonus_per_level", "must be from 0 to below 1"};
    return {};
}
