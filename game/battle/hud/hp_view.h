// The health bar over a fighter: a sprite whose material draws the fill from "_FillAmount", and
// the hit points over it as "current/maximum". It stays hidden until the first fill below full;
// hiding it again is its owner's call.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"

class HpView : public engine::Behaviour {
  public:
    // Scene data.
    engine::Ref<engine::SpriteRenderer> sprite_renderer;
    engine::Ref<engine::GameObject> transform_hp_bar;  // the object shown or hidden
    engine::Ref<engine::Text> number;                  // on the bar

    std::shared_ptr<engine::Material> material;
    float fill_amount = 0;
    int id_fill = 0;
    bool is_enabled_hp_bar = false;

    void Init();
    void Enable();
    void Disable();
    // value is the fraction of full health, passed on unchanged (a hit past zero goes below 0).
    void DoFill(float value, bool is_use_animation);

    // Writes the number only when it changes. A fighter still standing on a fraction of a hit
    // point shows 1, never 0.
    void ShowNumbers(double current, double maximum);
    static std::string NumbersText(double current, double maximum);
    // The number as the bar shows it, or null while the bar is hidden.
    const std::string* ShownNumbers() const;

    // Side by side in a fight two bars would cover each other: this one stands clear above
    // `other`, its top no higher than the world y `top`; where that leaves too little room, it
    // stands that high and clear to the right of `other` instead. ReturnHome undoes it.
    void StandClearAbove(const HpView& other, float top);
    void ReturnHome();
    // The centre's world y for a bar at `y` to clear one at `other_y`, both `height` tall.
    static float ClearAbove(float y, float other_y, float height, float ceiling);
    static constexpr float kBarsGap = 0.05f;

    static constexpr float kFillDuration = 0.2f;

    // The bar's drawn size in world units (none without its frame).
    engine::Vector2 Size() const;

  protected:
    void Awake() override { Init(); }

  private:
    std::optional<engine::Vector2> home_;  // the bar's own local place, while it stands elsewhere
};
