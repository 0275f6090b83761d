// A value picked by dragging along the slider's rect, left (minValue) to right (maxValue).
// Its fill stretches from the left edge to the value and its handle sits at the value.
#pragma once

#include "engine/ui/drag_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Slider : public DragHandler {
  public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    UIEvent<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float value() const { return value_; }
    // Clamped into the range (and rounded with wholeNumbers); listeners hear of a change only.
    void set_value(float v);
    void SetValueWithoutNotify(float v);
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    bool IsInteractable() const;

    void Start() override;
    void OnBeginDrag(Vector2 world) override;
    void OnDrag(Vector2 world) override;
    void OnEndDrag() override {}

  private:
    float Constrain(float v) const;
    bool Store(float v);  // true when the value changed
    void UpdateVisuals();

    float value_ = 0;
};

}  // namespace engine
