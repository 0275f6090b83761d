// The main screen's transitions and icon positions.
#include "game/ui/main_screen/ui_game.h"

#include "engine/core/guard.h"
#include "engine/tween/component_tweens.h"
#include "game/items/crafting/ui_bottom.h"
#include "game/items/equipment/ui_mid.h"
#include "game/ui/main_screen/ui_play.h"
#include "game/ui/main_screen/ui_top.h"

// The base Awake runs first so that the check sees the Instance it leaves; a second UIGame that is
// not the Instance does not register as the fade.
void UIGame::Awake() {
    Singleton<UIGame>::Awake();
    if (Instance.get() == this) ScreenFade::Register(*this, *this);
}

// Dereferences image_transition, so callers check it first. The tween is returned for them to
// attach their completion step.
engine::Tween& UIGame::FadeTransition(float alpha) {
    return engine::DOFade(*image_transition, alpha, kTransitionSeconds)
        .SetEase(engine::Ease::Flash);
}

void UIGame::DoTransition(std::function<void()> on_started) {
    // Without an image there is nothing to fade, but the caller's work must still run, so it runs
    // at once.
    if (!image_transition) {
        if (on_started) on_started();
        return;
    }
    // The fade may outlive this screen (it sits on its own canvas): the screen's death ends it.
    FadeTransition(1).OnComplete(
        engine::Guarded(this, [on_started = std::move(on_started)](UIGame& self) {
            // Runs while the screen is opaque, before the fade back starts. The image is checked
            // again because the callback may have removed it.
            if (on_started) on_started();
            if (self.image_transition) self.FadeTransition(0);
        }));
}

void UIGame::DoBlackScreen(std::function<void()> onCompleted) {
    if (!image_transition) {
        if (onCompleted) onCompleted();
        return;
    }
    // Holds only the callback and nothing of this screen; no fade back follows.
    FadeTransition(1).OnComplete([onCompleted = std::move(onCompleted)] {
        if (onCompleted) onCompleted();
    });
}

// The zero position stands for a missing panel or image, so a caller can't tell it from a real
// position at the origin.
engine::Vector3 UIGame::GetPositionCraftBox() const {
    if (!ui_bottom || !ui_bottom->image_craft_process) return engine::Vector3::zero();
    return ui_bottom->image_craft_process->transform().position();
}

bool UIGame::IsHaveCraftItemAvailable() const {
    return ui_bottom && ui_bottom->number_item_craft > 0;
}

engine::Vector3 UIGame::GetBagEquipmentPosition(TabInventoryId tab_id) const {
    return ui_mid ? ui_mid->GetBagPosition(tab_id) : engine::Vector3::zero();
}

engine::Vector3 UIGame::GetPositionIconBoss() const {
    return ui_play ? ui_play->GetPositionIconBoss() : engine::Vector3::zero();
}

// Passes on UIPlay's flag, which is true when the notice can not call the boss; a missing overlay
// gives false.
bool UIGame::IsBossEnabled() const {
    return ui_play && ui_play->IsBossEnabled();
}
