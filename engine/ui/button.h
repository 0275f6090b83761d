// A clickable UI element: clicks when the pointer is released over the button it was pressed
// on, and tints its target image to show normal, pressed and disabled.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Behaviour {
  public:
    bool interactable = true;
    UIEvent<> onClick;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Ref<Image> targetGraphic;  // null: the Image on the button's own object

    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    // What a tap on it does: its listeners, when it is active, enabled and interactable. A key
    // bound to the button calls it too.
    void Click();

    void LateUpdate() override;
    void OnDisable() override;

  private:
    friend class UIEventSystem;
    void Press() { pressed_ = true; }
    void Release() { pressed_ = false; }
    Image* Target() const;

    bool pressed_ = false;
    mutable Ref<Image> own_image_;  // the Image on its own object, when there is no target
};

}  // namespace engine
