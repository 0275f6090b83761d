// The health bar over a fighter: a sprite whose material draws the fill from "_FillAmount".
// It stays hidden until the first fill below full; hiding it again is its owner's call.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

class HpView : public engine::Behaviour {
  public:
    // Scene data.
    engine::Ref<engine::SpriteRenderer> sprite_renderer;
    engine::Ref<engine::GameObject> transform_hp_bar;  // the object shown or hidden

    std::shared_ptr<engine::Material> material;
    float fill_amount = 0;
    int id_fill = 0;
    bool is_enabled_hp_bar = false;

    void Init();
    void Enable();
    void Disable();
    // value is the fraction of full health, passed on unchanged (a hit past zero goes below 0).
    void DoFill(float value, bool is_use_animation);

    // Side by side in a fight two bars would cover each other: this one stands clear above
    // `other`, its centre no higher than the world y `ceiling`. ReturnHome undoes it.
    void StandClearAbove(const HpView& other, float ceiling);
    void ReturnHome();
    // The centre's world y for a bar at `y` to clear one at `other_y`, both `height` tall.
    static float ClearAbove(float y, float other_y, float height, float ceiling);
    static constexpr float kBarsGap = 0.05f;

    static constexpr float kFillDuration = 0.2f;

  protected:
    void Awake() override { Init(); }

  private:
    float Height() const;

    std::optional<float> home_y_;  // the bar's own local height, while it stands elsewhere
};
