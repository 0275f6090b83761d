// Reading the configuration, with the built-in defaults as the fallback.
#include "game/core/data/game_config.h"

#include "engine/json/record.h"
#include "engine/storage/files.h"
#include "game/core/state/game_state.h"

GameConfig& GameConfig::Instance = game_state.config;

GameConfig GameConfig::Read(const std::string& path) {
    // A missing or broken configuration is not worth stopping the game for.
    std::optional<std::string> text = engine::files::ReadText(path);
    if (!text) return GameConfig{};
    engine::json::Result<GameConfig> config = engine::json::Parse<GameConfig>(*text);
    return config ? *config.value : GameConfig{};
}
