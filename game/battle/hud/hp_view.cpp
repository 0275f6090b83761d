// Health bar fill and visibility.
#include "game/battle/hud/hp_view.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/component_tweens.h"

void HpView::Init() {
    material = sprite_renderer ? sprite_renderer->material : nullptr;
    id_fill = engine::Shader::PropertyToID(engine::kFillAmount);
}

void HpView::Enable() {
    is_enabled_hp_bar = true;
    if (transform_hp_bar) transform_hp_bar->SetActive(true);
}

void HpView::Disable() {
    is_enabled_hp_bar = false;
    if (transform_hp_bar) transform_hp_bar->SetActive(false);
}

void HpView::DoFill(float value, bool is_use_animation) {
    if (material) {
        engine::Tweens::Complete(material.get());
        if (is_use_animation)
            engine::DOFloat(*material, id_fill, value, kFillDuration);
        else
            material->SetFloat(id_fill, value);
    }
    if (value < 1 && !is_enabled_hp_bar) Enable();
}

float HpView::ClearAbove(float y, float other_y, float height, float ceiling) {
    if (std::abs(y - other_y) >= height + kBarsGap) return y;
    return std::min(other_y + height + kBarsGap, ceiling);
}

float HpView::Height() const {
    const auto* frame =
        transform_hp_bar ? transform_hp_bar->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!frame || !frame->sprite) return 0;
    return frame->sprite->worldSize().y * transform_hp_bar->transform().lossyScale().y;
}

void HpView::StandClearAbove(const HpView& other, float ceiling) {
    if (!transform_hp_bar || !other.transform_hp_bar) return;
    engine::Transform& bar = transform_hp_bar->transform();
    if (!home_y_) home_y_ = bar.localPosition.y;
    const float other_y = other.transform_hp_bar->transform().position().y;
    bar.SetPositionAxis(&engine::Vector3::y,
                        ClearAbove(bar.position().y, other_y, Height(), ceiling));
}

void HpView::ReturnHome() {
    if (transform_hp_bar && home_y_) transform_hp_bar->transform().localPosition.y = *home_y_;
    home_y_.reset();
}
