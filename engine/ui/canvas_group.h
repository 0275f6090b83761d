// Settings for a UI subtree: its alpha multiplies down the hierarchy, and it can stop the
// subtree from reacting to (interactable) or catching (blocksRaycasts) the pointer.
#pragma once

#include "engine/core/component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
  public:
    CanvasGroup();
    ~CanvasGroup() override;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Over the object and its ancestors: the product of the alphas, and whether every group
    // lets the pointer in.
    static float EffectiveAlpha(const GameObject& object);
    static bool EffectiveInteractable(const GameObject& object);
    static bool EffectiveBlocksRaycasts(const GameObject& object);
};

}  // namespace engine
