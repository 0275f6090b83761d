// The main game screen: its four panels, the transition fade (registered as the ScreenFade as it
// wakes), and the on-screen positions of its parts that the tutorial hand aims at.
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/core/data/tab_inventory_id.h"
#include "game/framework/singleton.h"
#include "game/kit/screen_fade.h"

class UITop;
class UIBottom;
class UIMid;
class UIPlay;

class UIGame : public Singleton<UIGame>, public ScreenFade {
  public:
    engine::Ref<UITop> ui_top;
    engine::Ref<UIBottom> ui_bottom;
    engine::Ref<UIMid> ui_mid;
    engine::Ref<UIPlay> ui_play;
    engine::Ref<engine::Image> image_transition;  // transparent during play

    static constexpr float kTransitionSeconds = 0.35f;

    // Fades to opaque, runs on_started, fades back.
    void DoTransition(std::function<void()> on_started) override;
    // Fades to opaque, runs onCompleted and stays opaque until the next transition.
    void DoBlackScreen(std::function<void()> onCompleted) override;

    engine::Vector3 GetPositionCraftBox() const;
    bool IsHaveCraftItemAvailable() const;
    // The zero position for a tab that is not one of the four equipment kinds.
    engine::Vector3 GetBagEquipmentPosition(TabInventoryId tab_id) const;
    engine::Vector3 GetPositionIconBoss() const;
    bool IsBossEnabled() const;
    void InteractPauseGame() {}

  protected:
    void Awake() override;

  private:
    engine::Tween& FadeTransition(float alpha);
};
