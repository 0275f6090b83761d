// The pointer's way into the UI: hit test, press, drag, release and click.
#include "engine/ui/ui_event_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/hook_guard.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drag_handler.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// The nearest enabled behaviour of type T on the object or above it.
template <class T>
T* NearestActive(GameObject* object, int* depth = nullptr) {
    // Depth counts steps up from the object: 0 is the object itself, 2 its grandparent. It is
    // written only on a find, so callers test the returned pointer first.
    int d = 0;
    for (GameObject* o = object; o; o = o->parent(), ++d)
        for (const auto& c : o->components())
            if (auto* t = dynamic_cast<T*>(c.get());
                t && !t->IsDestroyed() && t->isActiveAndEnabled()) {
                if (depth) *depth = d;
                return t;
            }
    return nullptr;
}

}  // namespace

UIEventSystem::UIEventSystem() {
    // The static functions all work on the system made last.
    current_ = this;
    canvases_.reserve(8);
    elements_.reserve(256);
}

UIEventSystem::~UIEventSystem() {
    // A system that has already been replaced leaves its successor in place.
    if (current_ == this) current_ = nullptr;
}

void UIEventSystem::AddCanvas(Canvas& canvas) {
    if (!current_) return;
    auto& list = current_->canvases_;
    // Adding at the end records the order of enabling, which decides ties in the sort; a canvas
    // already listed keeps its place.
    if (std::find(list.begin(), list.end(), &canvas) == list.end()) list.push_back(&canvas);
}

void UIEventSystem::RemoveCanvas(Canvas& canvas) {
    if (current_) std::erase(current_->canvases_, &canvas);
}

const std::vector<Canvas*>& UIEventSystem::CanvasesInDrawOrder() {
    static const std::vector<Canvas*> none;
    if (!current_) return none;
    // Insertion sort: a handful of canvases, nearly always in order already, and stable, so
    // equal orders keep the order they were enabled in; no allocation.
    auto& list = current_->canvases_;
    // Orders 0, 5, 2 become 0, 2, 5 with one swap, and the inner loop then stops because 0 is not
    // above 2. The strict comparison is what keeps ties unswapped.
    for (size_t i = 1; i < list.size(); ++i)
        for (size_t j = i; j > 0 && list[j - 1]->sortingOrder > list[j]->sortingOrder; --j)
            std::swap(list[j - 1], list[j]);
    return list;
}

bool UIEventSystem::IsPointerOverUI() {
    return current_ && current_->hovered_;
}

GameObject* UIEventSystem::CurrentPressed() {
    return current_ ? current_->pressed_.get() : nullptr;
}

GameObject* UIEventSystem::RaycastAt(Vector2 world) {
    return current_ ? current_->Raycast(world) : nullptr;
}

bool UIEventSystem::TapReaches(GameObject& target) {
    auto* rect = target.GetComponent<RectTransform>();
    if (!rect) return false;
    // Walking up from the hit makes a child, such as a button's label, count as its parent, just
    // as a press finds its button.
    for (GameObject* hit = RaycastAt(rect->WorldRect().center()); hit; hit = hit->parent())
        if (hit == &target) return true;
    return false;
}

GameObject* UIEventSystem::Raycast(Vector2 world) {
    // The list runs back to front, so the reverse walk meets the topmost element first and can
    // stop at the first match.
    CollectUIElements(elements_);
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        if (!it->blocksRaycasts || !it->IsRaycastTarget()) continue;
        if (it->clipped && !it->clip.Contains(world)) continue;
        if (it->rect->WorldRect().Contains(world)) return it->object;
    }
    return nullptr;
}

void UIEventSystem::BeginFrame() {
    const bool down = Input::GetMouseButtonDown(0);
    const bool held = Input::GetMouseButton(0);
    const bool up = Input::GetMouseButtonUp(0);
    // Cleared before the early return, so an idle frame never repeats the previous frame's answer.
    hovered_ = nullptr;
    if (!down && !held && !up) return;

    const Vector2 screen = Input::mousePosition().xy();
    const Camera* camera = Camera::main();
    // Without a camera there is no UI to point at, but a held press still has to end.
    const Vector2 world = camera ? camera->ScreenToWorldPoint(Vector3(screen)).xy() : Vector2{};
    GameObject* hit = camera ? Raycast(world) : nullptr;
    hovered_ = hit;

    // Press comes before release, so a tap that starts and ends within one frame still clicks. The
    // frame of the press itself makes no move.
    if (down) Press(hit, world, screen);
    if (held && !down) Move(world, screen);
    if (up) Release(hit, world);
}

void UIEventSystem::Press(GameObject* hit, Vector2 world, Vector2 screen) {
    pressed_ = hit;
    button_ = nullptr;
    drag_ = nullptr;
    dragging_ = false;
    press_world_ = world;
    press_screen_ = screen;
    if (!hit) return;

    // The smaller depth wins and a tie goes to the drag. With a button at 0 inside a scroll area
    // at 3, the button is pressed and the scroll area waits in drag_ for Move; with a slider at 0
    // inside a button at 2, the slider starts at once and button_ stays null, so no click can
    // follow.
    int button_depth = 0, drag_depth = 0;
    Button* button = NearestActive<Button>(hit, &button_depth);
    DragHandler* drag = NearestActive<DragHandler>(hit, &drag_depth);
    // A slider or scroll area nearer than any button owns the press outright.
    if (drag && (!button || drag_depth <= button_depth)) {
        drag_ = drag;
        dragging_ = true;
        CallHook(*drag, "OnBeginDrag", [&] { drag->OnBeginDrag(world); });
        return;
    }
    button_ = button;
    drag_ = drag;
    if (button) button->Press();
}

void UIEventSystem::Move(Vector2 world, Vector2 screen) {
    DragHandler* drag = drag_.get();
    if (!drag || !drag->isActiveAndEnabled()) return;
    if (!dragging_) {
        // Measured from the press point, not from the last frame. At the default of 10, a distance
        // of exactly 10 is still a press and 10.5 starts the drag.
        if ((screen - press_screen_).magnitude() <= dragThreshold) return;
        // The press becomes a drag of the scroll area behind the button: no click.
        if (Button* button = button_.get()) button->Release();
        button_ = nullptr;
        dragging_ = true;
        CallHook(*drag, "OnBeginDrag", [&] { drag->OnBeginDrag(press_world_); });
    }
    // Also runs in the frame the drag begins: OnBeginDrag got the press point, so this call
    // delivers the distance already covered.
    CallHook(*drag, "OnDrag", [&] { drag->OnDrag(world); });
}

void UIEventSystem::Release(GameObject* hit, Vector2 world) {
    // The handler gets the final position before the end. One disabled in the middle of a drag
    // misses that position but is still told the drag is over.
    if (DragHandler* drag = drag_.get(); drag && dragging_) {
        if (drag->isActiveAndEnabled()) CallHook(*drag, "OnDrag", [&] { drag->OnDrag(world); });
        CallHook(*drag, "OnEndDrag", [&] { drag->OnEndDrag(); });
    }
    if (Button* button = button_.get()) {
        button->Release();
        // The button is looked up afresh under the release point, so one that was disabled
        // meanwhile, or that the pointer has slid off, is released without a click.
        if (hit && NearestActive<Button>(hit) == button)
            CallHook(*button, "onClick", [button] { button->Click(); });
    }
    pressed_ = nullptr;
    button_ = nullptr;
    drag_ = nullptr;
    dragging_ = false;
}

}  // namespace engine
