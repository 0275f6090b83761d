// Slider values, dragging and the fill and handle that show the value.
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

// Keeps a value within its range and shows it through the anchors of the fill and handle. Drags
// and set_value both go through Store, which constrains, saves and redraws; only set_value then
// notifies listeners, and only on a change.
float Slider::Constrain(float v) const {
    // A range given backwards still holds the value between its ends.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (!wholeNumbers) return v;
    const float whole_lo = std::ceil(lo), whole_hi = std::floor(hi);
    if (whole_lo > whole_hi) return v;  // no whole number in range: keep the clamped value
    // In a range of 0.5 to 2.5, the value 2.5 rounds to 3 and is held to 2.
    return std::clamp(std::round(v), whole_lo, whole_hi);
}

bool Slider::Store(float v) {
    // NaN would pass through the clamp and compare as changed every time.
    if (std::isnan(v)) return false;
    const float constrained = Constrain(v);
    const bool changed = constrained != value_;
    value_ = constrained;
    // Redrawn even when unchanged, since the public range may have moved.
    UpdateVisuals();
    return changed;
}

void Slider::set_value(float v) {
    if (Store(v)) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    Store(v);
}

float Slider::normalizedValue() const {
    const float span = maxValue - minValue;
    // A backwards range works too: from 10 to 0, the value 8 gives -2 / -10 = 0.2.
    return span == 0 ? 0 : std::clamp((value_ - minValue) / span, 0.0f, 1.0f);
}

bool Slider::IsInteractable() const {
    return interactable && CanvasGroup::EffectiveInteractable(gameObject());
}

void Slider::Start() {
    UpdateVisuals();
}

void Slider::OnBeginDrag(Vector2 world) {
    // A press alone already moves the value to the pointer.
    OnDrag(world);
}

void Slider::OnDrag(Vector2 world) {
    const auto* rect = gameObject().GetComponent<RectTransform>();
    if (!rect || !IsInteractable()) return;
    const Rect area = rect->WorldRect();
    if (area.width <= 0) return;
    const float t = std::clamp((world.x - area.x) / area.width, 0.0f, 1.0f);
    set_value(Lerp(minValue, maxValue, t));
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    // The fill spans 0 to t, while both handle anchors sit at t, so the handle moves without
    // stretching.
    if (fillRect) fillRect->SetAnchors({0, fillRect->anchorMin.y}, {t, fillRect->anchorMax.y});
    if (handleRect)
        handleRect->SetAnchors({t, handleRect->anchorMin.y}, {t, handleRect->anchorMax.y});
}

}  // namespace engine
