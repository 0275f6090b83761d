// Button clicks and state tints.
#include "engine/ui/button.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::EffectiveInteractable(gameObject());
}

Image* Button::Target() const {
    if (targetGraphic) return targetGraphic.get();
    // Found once and kept while it lives: a typed search of the components every frame adds up.
    if (!own_image_) own_image_ = gameObject().GetComponent<Image>();
    return own_image_.get();
}

void Button::Click() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::LateUpdate() {
    Image* target = Target();
    if (!target) return;
    if (!IsInteractable())
        target->stateTint = disabledColor;
    else
        target->stateTint = pressed_ ? pressedColor : normalColor;
}

void Button::OnDisable() {
    pressed_ = false;
    if (Image* target = Target()) target->stateTint = normalColor;
}

}  // namespace engine
