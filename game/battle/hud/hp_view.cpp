// Health bar fill and visibility.
#include "game/battle/hud/hp_view.h"

#include "engine/tween/component_tweens.h"

void HpView::Init() {
    material = sprite_renderer ? sprite_renderer->material : nullptr;
    id_fill = engine::Shader::PropertyToID("_FillAmount");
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
