// The top bar's counters: shares of a reward count up to the saved balance in at most 20
// steps, one per frame.
#include "game/ui/main_screen/ui_top.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "game/core/events/action_events.h"
#include "game/core/save/user_data.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/kit/counter_positions.h"
#include "game/kit/dialogs/dialog.h"
#include "game/sound/sound_manager.h"

namespace {

// The new target, step count and step size of one counter after a share arrives.
void PlanCountUp(int32_t shown, int32_t& target, int32_t saved, int32_t share, int32_t& times,
                 int32_t& step) {
    // Adds the share but keeps the target between 0 and the saved balance: target 100, share 80,
    // saved 150 gives 150. The sum is 64-bit so it can't overflow, and max keeps the upper bound
    // from falling below the lower.
    const int64_t raised = std::clamp<int64_t>(int64_t{target} + share, 0, std::max(saved, 0));
    target = static_cast<int32_t>(raised);
    const int64_t gap = int64_t{target} - shown;
    // At least one step, so a gap of 0 doesn't divide by zero. A gap of 7 takes 7 steps of 1.
    times = static_cast<int32_t>(std::clamp<int64_t>(std::llabs(gap), 1, UITop::kMaxCountSteps));
    // Rounds toward zero and keeps the gap's sign: a gap of 50 gives 20 steps of 2, and the
    // missing 10 is made up when the routine ends.
    step = static_cast<int32_t>(gap / times);
}
}  // namespace

// The two refreshes at the end make the counters show the saved balance before the first event
// arrives.
void UITop::Awake() {
    InitParameter();
    CounterPositions::Register(*this, transform_coin, transform_diamond);
    on_add_diamond_ = ActionExtension::RegisterActionEvent(this, &UITop::AddDiamondUI);
    on_add_coin_ = ActionExtension::RegisterActionEvent(this, &UITop::AddCoinUI);
    on_refresh_coin_ = ActionExtension::RegisterActionEvent(this, &UITop::RefreshUICoins);
    on_refresh_diamond_ = ActionExtension::RegisterActionEvent(this, &UITop::RefreshUIDiamond);
    RefreshUICoins();
    RefreshUIDiamond();
}

void UITop::InitParameter() {
    is_coin_animation_running = false;
    is_diamond_animation_running = false;
}

// Every share renews the plan, but only the first starts a routine. A running one reads the plan
// from the fields on each frame and so follows the new target.
void UITop::AddCoinUI(const ActionEvents::AddCoinUI& event) {
    PlanCountUp(temp_coin, temp_target_coin, UserData::Instance.Coin, event.coins,
                times_offset_coin, offset_value_coin);
    if (is_coin_animation_running) return;
    is_coin_animation_running = true;
    // A routine left over from a refresh would step alongside the new one.
    StopCoroutine(coin_routine);
    coin_routine = StartCoroutine(CountUpCoin());
}

void UITop::AddDiamondUI(const ActionEvents::AddDiamondUI& event) {
    PlanCountUp(temp_diamond, temp_target_diamond, UserData::Instance.Diamond, event.gems,
                times_offset_diamond, offset_value_diamond);
    // The routine under way picks up the new step and count by itself; a second one would step the
    // counter twice a frame.
    if (is_diamond_animation_running) return;
    is_diamond_animation_running = true;
    StopCoroutine(diamond_routine);
    diamond_routine = StartCoroutine(CountUpDiamond());
}

engine::Routine UITop::CountUpCoin() {
    // Waits a frame before the first step, so shares that arrive in the meantime are already in
    // the plan.
    co_await engine::NextFrame{};
    // The count is read afresh each frame, so a share that arrives midway extends the loop; a
    // refresh ends it by clearing the flag.
    while (is_coin_animation_running && times_offset_coin > 0) {
        temp_coin += offset_value_coin;
        --times_offset_coin;
        UpdateTextCoin(temp_coin);
        co_await engine::NextFrame{};
    }
    // Lands exactly on the target, adding what the rounded step left out.
    temp_coin = temp_target_coin;
    UpdateTextCoin(temp_coin);
    is_coin_animation_running = false;
}

engine::Routine UITop::CountUpDiamond() {
    co_await engine::NextFrame{};
    while (is_diamond_animation_running && times_offset_diamond > 0) {
        temp_diamond += offset_value_diamond;
        --times_offset_diamond;
        UpdateTextDiamond(temp_diamond);
        co_await engine::NextFrame{};
    }
    // After a refresh both values are already equal, so this changes nothing then.
    temp_diamond = temp_target_diamond;
    UpdateTextDiamond(temp_diamond);
    is_diamond_animation_running = false;
}

// Sets the shown value and the target together. A share that arrives late is then capped at the
// saved balance and can't push the counter past it.
void UITop::RefreshUICoins(const ActionEvents::RefreshCoin&) {
    temp_coin = temp_target_coin = UserData::Instance.Coin;
    UpdateTextCoin(temp_coin);
    // Makes a routine still waiting leave its loop when it resumes, and lets the next share start
    // a new one.
    is_coin_animation_running = false;
}

void UITop::RefreshUIDiamond(const ActionEvents::RefreshDiamond&) {
    temp_diamond = temp_target_diamond = UserData::Instance.Diamond;
    UpdateTextDiamond(temp_diamond);
    is_diamond_animation_running = false;
}

// Changes only the text; temp_coin is set by the callers.
void UITop::UpdateTextCoin(int32_t value) {
    if (text_value_coins) text_value_coins->text = std::to_string(value);
}

void UITop::UpdateTextDiamond(int32_t value) {
    if (text_value_diamond) text_value_diamond->text = std::to_string(value);
}

void UITop::InteractCoins() {
    OpenShop();
}

void UITop::InteractDiamonds() {
    OpenShop();
}

void UITop::OpenShop() {
    // With the shop already open, a tap does nothing and stays silent.
    if (DialogExtension::IsDialogEnabled(DialogEnum::DialogId::Shop)) return;
    DialogExtension::RefreshDialog();
    DialogExtension::EnableDialog(DialogEnum::DialogId::Shop);
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}
