// Routes the primary pointer to the UI: the topmost raycast target under it is pressed; a
// release over the same button clicks it; holding and moving drags a slider or scroll area.
// It looks only while the pointer is pressed, held or released, so idle frames cost nothing.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/ui/ui_order.h"

namespace engine {

class Button;
class Canvas;
class DragHandler;

class UIEventSystem : public FrameSystem {
  public:
    UIEventSystem();
    ~UIEventSystem() override;
    void BeginFrame() override;

    // Whether this frame's press, hold or release is over a raycast target.
    static bool IsPointerOverUI();
    // The element the held pointer went down on, or null.
    static GameObject* CurrentPressed();
    // The topmost raycast target at a world point, or null.
    static GameObject* RaycastAt(Vector2 world);
    // Whether a tap at the centre of `target`'s rect would reach it (it, or a child of it, is
    // the topmost raycast target there): false for an object without a rect or under a cover.
    static bool TapReaches(GameObject& target);

    // How far (screen pixels) a press on a button must move before a scroll area behind it
    // takes the drag instead; the button then does not click.
    static inline float dragThreshold = 10;

    // Active canvases, sorted for drawing: lowest sortingOrder first.
    static const std::vector<Canvas*>& CanvasesInDrawOrder();

  private:
    friend class Canvas;
    static void AddCanvas(Canvas& canvas);
    static void RemoveCanvas(Canvas& canvas);

    GameObject* Raycast(Vector2 world);
    void Press(GameObject* hit, Vector2 world, Vector2 screen);
    void Move(Vector2 world, Vector2 screen);
    void Release(GameObject* hit, Vector2 world);

    static inline UIEventSystem* current_ = nullptr;
    std::vector<Canvas*> canvases_;
    std::vector<UIElement> elements_;  // scratch, kept to reuse its storage
    Ref<GameObject> hovered_;
    Ref<GameObject> pressed_;
    Ref<Button> button_;
    Ref<DragHandler> drag_;
    bool dragging_ = false;
    Vector2 press_world_, press_screen_;
};

}  // namespace engine
