// The top bar: coin and gem counters that count up as fly-to shares arrive, and open the
// shop when tapped. It registers where its counters stand (CounterPositions) as it wakes.
#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/subscription.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "game/core/events/action_events.h"

// Coins and gems each have their own set of fields: the shown value, its target, the steps left
// and the size of a step. An arriving share rewrites the plan, and a routine works it off frame by
// frame.
class UITop : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> text_value_coins;
    engine::Ref<engine::Text> text_value_diamond;
    engine::Ref<engine::GameObject> transform_coin;
    engine::Ref<engine::GameObject> transform_diamond;
    // The number on screen, which trails its target during a count.
    int32_t temp_coin = 0;
    int32_t temp_diamond = 0;
    // Where the count ends; a share can't raise it above the saved balance.
    int32_t temp_target_coin = 0;
    int32_t temp_target_diamond = 0;
    // Set from the first share until the count ends or a refresh cuts it short.
    bool is_coin_animation_running = false;
    bool is_diamond_animation_running = false;
    // Steps left, one per frame.
    int32_t times_offset_coin = 0;
    int32_t times_offset_diamond = 0;
    // Added on each step; negative when the target lies below the shown value.
    int32_t offset_value_coin = 0;
    int32_t offset_value_diamond = 0;

    static constexpr int32_t kMaxCountSteps = 20;

    void AddCoinUI(const ActionEvents::AddCoinUI& event);
    void AddDiamondUI(const ActionEvents::AddDiamondUI& event);
    // The default argument lets Awake call the event's handler directly.
    void RefreshUICoins(const ActionEvents::RefreshCoin& = {});
    void RefreshUIDiamond(const ActionEvents::RefreshDiamond& = {});
    void UpdateTextCoin(int32_t value);
    void UpdateTextDiamond(int32_t value);
    void InteractCoins();
    void InteractDiamonds();
    void InitParameter();

    void Awake() override;

  private:
    engine::Routine CountUpCoin();
    engine::Routine CountUpDiamond();
    void OpenShop();

    // Kept so that a leftover routine can be stopped before a new one starts.
    engine::RoutineHandle coin_routine;
    engine::RoutineHandle diamond_routine;
    engine::Subscription on_add_diamond_, on_add_coin_, on_refresh_coin_, on_refresh_diamond_;
};
