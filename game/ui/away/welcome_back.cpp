/*
 * Turns a stretch of absence into an offer of coins and pays it out. The start and the return from
 * a pause both feed OfferAbsence, which prices the time, keeps the result in seconds_ and coins_
 * and shows the panel. Collect, or the advertisement once watched, goes on to Grant, which pays
 * and then closes the offer. Whether the panel object is active is itself the state: the buttons
 * and the adding up of absences ask IsShown instead of a separate flag.
 */
#include "game/ui/away/welcome_back.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/guard.h"
#include "game/ads/rewards/rewarded_ad_extension.h"
#include "game/core/data/game_config.h"
#include "game/core/flow/app_manager.h"
#include "game/core/rules/currency.h"
#include "game/core/save/save_clock.h"
#include "game/core/save/user_data.h"
#include "game/core/wallet/wallet.h"
#include "game/sound/sound_manager.h"
#include "game/ui/away/away_rate.h"

namespace {

constexpr int32_t kFlyingIcons = 15;

}  // namespace

void WelcomeBack::Start() {
    // Hidden before the absence is offered, so IsShown is false and the first offer starts from
    // zero seconds.
    ShowPanel(false);
    // A save without a time (a new game, or one from before the time was kept) earns nothing.
    if (const std::optional<int64_t> away = SaveClock::TakeStartAbsence()) OfferAbsence(*away);
}

void WelcomeBack::OnApplicationPause(bool paused) {
    if (paused) {
        paused_ = true;
        paused_at_ = SaveClock::Now();
        return;
    }
    // A resume with no pause recorded has no moment to measure from.
    if (!paused_) return;
    paused_ = false;
    OfferAbsence(SaveClock::Now() - paused_at_);
}

void WelcomeBack::OfferAbsence(int64_t seconds) {
    const GameConfig& config = GameConfig::Instance;
    // The floor of 1 holds even when the configured minimum is zero or negative, so a clock set
    // back cannot get past here.
    if (seconds < std::max(1, config.away_min_seconds)) return;
    const int64_t cap = std::max(0, config.away_cap_seconds);
    // An offer still on screen is carried over: with a cap of 28800, 28000 shown plus 2000 new
    // gives 28800. The coins are worked out again from this total, not added to the old ones.
    const int64_t credited = std::min(cap, (IsShown() ? seconds_ : 0) + seconds);
    const int32_t coins = AwayRate::CoinsFor(AppManager::Data(), config, AwayRate::HeroNow(),
                                             UserData::Instance.level_process, credited);
    // Leaves before the fields are touched, so an offer already on screen stays as it was.
    if (coins <= 0) return;
    seconds_ = credited;
    coins_ = coins;
    if (engine::Text* time = label_time.get())
        time->text = "You were away for " + AwayText(seconds_) + ".";
    if (engine::Text* amount = label_coins.get()) amount->text = std::to_string(coins_);
    ShowPanel(true);
}

void WelcomeBack::InteractCollectAway() {
    if (!IsShown()) return;
    Grant(coins_);
}

void WelcomeBack::InteractDoubleAway() {
    if (!IsShown()) return;
    // Granted only once watched to the end; a skipped advertisement leaves the panel as it was.
    RewardedAdExtension::ShowAdAway(engine::Guarded(this, [](WelcomeBack& self) {
        // Asked again because the panel may have closed while the advertisement ran. Above
        // 1073741823 coins the doubling would overflow int32_t, so the largest value is paid
        // instead.
        if (self.IsShown())
            self.Grant(self.coins_ > std::numeric_limits<int32_t>::max() / 2
                           ? std::numeric_limits<int32_t>::max()
                           : 2 * self.coins_);
    }));
}

void WelcomeBack::Grant(int32_t coins) {
    Wallet::Grant({.currency = Currency::CurrencyId::Coins,
                   .amount = coins,
                   .from = {0, 0, 0},
                   .icons = kFlyingIcons});
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Purchase_Coin_Completed);
    Close();
}

void WelcomeBack::Close() {
    seconds_ = 0;
    coins_ = 0;
    ShowPanel(false);
}

bool WelcomeBack::IsShown() const {
    const engine::GameObject* shown = panel.get();
    return shown && shown->activeSelf();
}

void WelcomeBack::ShowPanel(bool shown) {
    engine::GameObject* view = panel.get();
    if (view) view->SetActive(shown);
    // The hold needs a panel object as well: without one the screen would be blocked with nothing
    // to press to free it.
    hold_.Set(shown && view != nullptr);
}

void WelcomeBack::OnDestroy() {
    // A panel destroyed while showing never passes through Close, so the hold is let go here.
    hold_.Set(false);
    Singleton<WelcomeBack>::OnDestroy();
}

std::string WelcomeBack::AwayText(int64_t seconds) {
    // Whole minutes only: 29000 seconds make 483 minutes, shown as "8 h 3 min".
    const int64_t minutes = std::max<int64_t>(0, seconds) / 60;
    if (minutes == 0) return "under a minute";
    const std::string rest = std::to_string(minutes % 60) + " min";
    if (minutes < 60) return rest;
    return std::to_string(minutes / 60) + " h " + rest;
}
