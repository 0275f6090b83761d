// The combined effect of the canvas groups over an object.
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* o = &object; o; o = o->parent())
        if (const auto* group = o->GetComponent<CanvasGroup>()) alpha *= group->alpha;
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (const auto* group = o->GetComponent<CanvasGroup>(); group && !group->interactable)
            return false;
    return true;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (const auto* group = o->GetComponent<CanvasGroup>(); group && !group->blocksRaycasts)
            return false;
    return true;
}

}  // namespace engine
