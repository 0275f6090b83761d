// Health bar fill and visibility.
#include "game/battle/hud/hp_view.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/component_tweens.h"
#include "game/core/texts/text_format.h"

// Drives a health bar: its fill, its numbers, its visibility and its place beside another bar.
// Init comes before DoFill, because it fetches the material and the property id that the fill is
// written through; without a material DoFill can still show the bar. Enable and Disable keep the
// flag DoFill reads to reveal a hidden bar at the first loss. StandClearAbove remembers where the
// bar stood, and ReturnHome puts it back.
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
        // Ends a fill still running, which would otherwise go on writing over the new value.
        engine::Tweens::Complete(material.get());
        if (is_use_animation)
            engine::DOFloat(*material, id_fill, value, kFillDuration);
        else
            material->SetFloat(id_fill, value);
    }
    // A full bar is neither shown nor hidden here; 0.99 reveals it.
    if (value < 1 && !is_enabled_hp_bar) Enable();
}

std::string HpView::NumbersText(double current, double maximum) {
    // Rounded up so that a fighter with 0.2 health left reads 1, not 0; anything below zero reads
    // 0.
    const double shown = current > 0 ? std::ceil(current) : 0;
    return TextFormat::Compact(shown) + "/" + TextFormat::Compact(std::round(maximum));
}

void HpView::ShowNumbers(double current, double maximum) {
    if (!number) return;
    std::string text = NumbersText(current, maximum);
    if (text != number->text) number->text = std::move(text);
}

const std::string* HpView::ShownNumbers() const {
    if (!number || !transform_hp_bar || !transform_hp_bar->activeInHierarchy()) return nullptr;
    return &number->text;
}

// Supposing a height of 0.3 and a gap of 0.1, a bar at 1.2 over one at 1.0 moves up to 1.4. A
// ceiling of 1.3 would hold it at 1.3, still too close, which the caller then has to solve
// sideways.
float HpView::ClearAbove(float y, float other_y, float height, float ceiling) {
    if (std::abs(y - other_y) >= height + kBarsGap) return y;
    return std::min(other_y + height + kBarsGap, ceiling);
}

engine::Vector2 HpView::Size() const {
    const auto* frame =
        transform_hp_bar ? transform_hp_bar->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!frame || !frame->sprite) return {};
    const engine::Vector3 scale = transform_hp_bar->transform().lossyScale();
    const engine::Vector2 size = frame->sprite->worldSize();
    // Absolute values, as a mirrored parent has a negative scale.
    return {size.x * std::abs(scale.x), size.y * std::abs(scale.y)};
}

void HpView::StandClearAbove(const HpView& other, float top) {
    if (!transform_hp_bar || !other.transform_hp_bar) return;
    engine::Transform& bar = transform_hp_bar->transform();
    // Saved only on the first call, or a repeated one would take the moved place for home.
    if (!home_) home_ = bar.localPosition.xy();
    const engine::Vector2 size = Size();
    const engine::Vector3 other_at = other.transform_hp_bar->transform().position();
    // The position is the bar's middle, so half its height comes off the top limit.
    const float y = ClearAbove(bar.position().y, other_at.y, size.y, top - size.y / 2);
    bar.SetPositionAxis(&engine::Vector3::y, y);
    if (std::abs(y - other_at.y) >= size.y + kBarsGap) return;
    // No room above: to its right, as an enemy stands right of the hero.
    const float clear_x = other_at.x + (other.Size().x + size.x) / 2 + kBarsGap;
    if (bar.position().x < clear_x) bar.SetPositionAxis(&engine::Vector3::x, clear_x);
}

void HpView::ReturnHome() {
    if (transform_hp_bar && home_) {
        transform_hp_bar->transform().localPosition.x = home_->x;
        transform_hp_bar->transform().localPosition.y = home_->y;
    }
    // Forgotten so that the next StandClearAbove saves a fresh place.
    home_.reset();
}
