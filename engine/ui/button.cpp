// Button clicks and state tints.
#include "engine/ui/button.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::EffectiveInteractable(gameObject());
}

Image* Button::Target() const {
    return targetGraphic ? targetGraphic.get() : gameObject().GetComponent<Image>();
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
