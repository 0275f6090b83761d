// The one order in which UI is drawn and hit, back to front, shared by the renderer and the
// event system so both agree on what is on top.
//
// Canvases go by sortingOrder (ties: the one enabled first is below); inside a canvas the tree
// goes depth-first, a parent before its children, earlier siblings before later ones. Inactive
// objects and their subtrees are left out. A scroll area's viewport clips its own subtree.
#pragma once

#include <vector>

#include "engine/core/rect.h"

namespace engine {

class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;

struct UIElement {
    GameObject* object = nullptr;
    const Canvas* canvas = nullptr;
    const RectTransform* rect = nullptr;
    const Image* image = nullptr;  // null when absent or disabled
    const Text* text = nullptr;    // null when absent or disabled
    float alpha = 1;               // the canvas groups' alphas multiplied
    bool blocksRaycasts = true;    // every canvas group above lets the pointer in
    bool interactable = true;      // every canvas group above is interactable
    bool clipped = false;          // drawn and hit only inside `clip`
    Rect clip;                     // world units

    bool IsRaycastTarget() const;
};

// Clears `out` and fills it back to front with every element (object with a RectTransform)
// under the active canvases. Reuses the vector's storage.
void CollectUIElements(std::vector<UIElement>& out);

}  // namespace engine
