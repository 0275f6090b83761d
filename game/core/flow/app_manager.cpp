// The application manager's start-up, content loading, price payment and periodic routines.
#include "game/core/flow/app_manager.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "game/ads/ad_manager_extension.h"
#include "game/core/rules/damage_rules.h"
#include "game/core/save/save_game.h"
#include "game/core/save/user_data.h"
#include "game/core/state/game_state.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/kit/messages/message_extension.h"

namespace {

constexpr float kSavePeriod = 60;
constexpr float kCleanPeriod = 20;

const GameData kNoData{};

// Balance, save, event, callback: a listener of the event already finds the new balance on
// disk, and the buyer's action runs once everyone has been told.
void Pay(int32_t& balance, int32_t value, Currency::CurrencyId id, ActionEnums::ActionID refresh,
         const std::function<void()>& OnCompleted) {
    if (balance < value) {
        MessageExtension::MessageNotCurrency(id);
        return;
    }
    balance -= value;
    SaveGame::Save();
    ActionExtension::PostActionEvent(refresh);
    if (OnCompleted) OnCompleted();
}

void PayWithAd(const std::function<void()>& OnCompleted) {
    const std::function<void()> failed = [] {
        MessageExtension::MessageNotCurrency(Currency::CurrencyId::Ads);
    };
    if (AdManagerExtension::IsRewardVideoAvailable()) {
        AdManagerExtension::ExecuteRewardAds(OnCompleted, failed);
    } else if (AdManagerExtension::IsVideoAdsAvailable()) {
        AdManagerExtension::ExecuteVideoAds(OnCompleted, failed);
    } else {
        failed();
    }
}

}  // namespace

std::optional<GameData>& AppManager::data_ = game_state.data;

engine::Result<void> AppManager::LoadGameData(const std::string& folder) {
    GameDataResult loaded = GameData::Load(folder);
    if (!loaded.value) return {loaded.error};
    GameConfig config = GameConfig::Read(folder + "/config.json");
    loaded.value->ApplyItemLevelCaps(config);
    GameConfig::Instance = config;
    data_ = std::move(loaded.value);
    return {};
}

const GameData& AppManager::Data() {
    return data_ ? *data_ : kNoData;
}

void AppManager::MinusCurrency(Currency::CurrencyId id, int32_t value,
                               const std::function<void()>& OnCompleted) {
    // A negative price would pay the player (and could wrap the balance round); no price is one.
    if (value < 0) return;
    switch (id) {
        case Currency::CurrencyId::Free:
            if (OnCompleted) OnCompleted();
            return;
        case Currency::CurrencyId::Ads:
            PayWithAd(OnCompleted);
            return;
        case Currency::CurrencyId::Gems:
            Pay(UserData::Instance.Diamond, value, id, ActionEnums::ActionID::RefreshDiamond,
                OnCompleted);
            return;
        case Currency::CurrencyId::Coins:
            Pay(UserData::Instance.Coin, value, id, ActionEnums::ActionID::RefreshCoin,
                OnCompleted);
            return;
    }
}

int32_t AppManager::GetRealDamage(int32_t _damage, int32_t def) {
    return DamageRules::GetRealDamage(_damage, def, GameConfig::Instance.rate_def_to_effect_dmg);
}

int32_t AppManager::GetDamageWithCritical(int32_t dmg, float critical_rate, float critical_dmg) {
    return DamageRules::GetDamageWithCritical(dmg, critical_rate, critical_dmg,
                                              engine::Random::value());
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
    Singleton<AppManager>::OnDestroy();
}

void AppManager::OnApplicationPause(bool paused) {
    // A quit arrives as a pause first, so this also writes the save on the way out.
    if (paused) SaveGame::Save();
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
