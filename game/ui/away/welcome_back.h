// Earnings while away: at the start, and on coming back from a pause long enough, the hero is
// credited what he would have earned at his level for the time away (coins only, up to the
// configured cap, at the configured share of his rate). The "Welcome back" panel says how long
// and how much; Collect takes it, a watched advertisement doubles it, a skipped one gives
// nothing and leaves the panel up. The start measures against the read save's time; a pause
// against the moment it began. A clock that went backwards, or too short an absence, earns
// nothing; so does a save without a time.
#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/framework/singleton.h"
#include "game/kit/dialogs/screen_hold.h"

class WelcomeBack : public Singleton<WelcomeBack> {
  public:
    // Scene data.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> label_time;
    engine::Ref<engine::Text> label_coins;

    // An absence of `seconds` (negative: the clock went back). Added to the one the panel
    // offers already, capped in all.
    void OfferAbsence(int64_t seconds);

    void InteractCollectAway();
    void InteractDoubleAway();

    bool IsShown() const;
    int64_t OfferedSeconds() const { return seconds_; }
    int32_t OfferedCoins() const { return coins_; }

    // "8 h 0 min", "12 min", "under a minute".
    static std::string AwayText(int64_t seconds);

  protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    void Grant(int32_t coins);
    void Close();
    void ShowPanel(bool shown);

    int64_t seconds_ = 0;
    int32_t coins_ = 0;
    int64_t paused_at_ = 0;
    bool paused_ = false;
    // Nothing under the panel takes a press while it shows.
    ScreenHold hold_;
};
