// The application manager's start-up, content loading and periodic routines.
#include "game/core/flow/app_manager.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/core/save/save_game.h"
#include "game/core/state/game_state.h"

namespace {

constexpr float kSavePeriod = 60;
constexpr float kCleanPeriod = 20;

const GameData kNoData{};

}  // namespace

std::optional<GameData>& AppManager::data_ = game_state.data;

engine::Result<void> AppManager::LoadGameData(const std::string& folder) {
    GameDataResult loaded = GameData::Load(folder);
    if (!loaded.value) return {loaded.error};
    GameConfig config = GameConfig::Read(folder + "/config.json");
    if (const ContentProblem problem = config.Problem())
        return {"config.json: field '" + problem.field + "': " + problem.why};
    loaded.value->ApplyItemLevelCaps(config);
    GameConfig::Instance = config;
    data_ = std::move(loaded.value);
    return {};
}

const GameData& AppManager::Data() {
    return data_ ? *data_ : kNoData;
}

void AppManager::Awake() {
    Singleton<AppManager>::Awake();
    is_break = false;
    // The executable loads the content before any scene so that a broken table can stop it
    // cleanly; a scene built without that (a test, a tool) reads it here.
    if (!IsGameDataLoaded()) {
        if (const engine::Result<void> loaded = LoadGameData(content_folder); !loaded)
            engine::Log(loaded.error);
    }
    // One finger plays the game: a second touch must not start a second drag.
    engine::Input::multiTouchEnabled = false;
    InitSaveSystem();
    InitCleanSystem();
}

void AppManager::OnDestroy() {
    is_break = true;
    // The write it began ends with it, told in its own game.
    SaveGame::FinishWrite();
    Singleton<AppManager>::OnDestroy();
}

void AppManager::OnApplicationPause(bool paused) {
    // A quit arrives as a pause first, so this also writes the save on the way out.
    if (paused) SaveGame::Save();
}

void AppManager::LateUpdate() {
    save_schedule_.Tick(engine::Time::timeAsDouble());
}

void AppManager::InitSaveSystem() {
    StartCoroutine(SaveSystem());
}

void AppManager::InitCleanSystem() {
    StartCoroutine(CleanSystem());
}

engine::Routine AppManager::SaveSystem() {
    while (!is_break) {
        co_await engine::Seconds{kSavePeriod};
        SaveGame::Save();
    }
}

engine::Routine AppManager::CleanSystem() {
    while (!is_break) {
        co_await engine::Seconds{kCleanPeriod};
        // Memory of the game's own objects goes as they die; only cached assets need a sweep.
        engine::Resources::UnloadUnusedAssets();
    }
}
