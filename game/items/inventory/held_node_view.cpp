// Mirrors the held node's look, place and size after the touch has moved it this frame.
#include "game/items/inventory/held_node_view.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/items/inventory/inventory_touch.h"

namespace {
// Null when there is no touch instance, when nothing is held, or when the held node is inactive in
// the scene.
const INode* Held() {
    const InventoryTouch* touch = InventoryTouch::Instance.get();
    const INode* held = touch ? touch->node_hold.get() : nullptr;
    return held && held->gameObject().activeInHierarchy() ? held : nullptr;
}

// The held node's drawn sprite, while there is one to show.
const engine::SpriteRenderer* HeldLook(const INode* held) {
    // LateUpdate divides by pixelsPerUnit, so a sprite without a positive value counts as nothing
    // to show.
    const engine::SpriteRenderer* look = held ? held->icon.get() : nullptr;
    return look && look->sprite && look->sprite->pixelsPerUnit > 0 ? look : nullptr;
}
}  // namespace

void HeldNodeView::LateUpdate() {
    engine::Image* ghost = image.get();
    if (!ghost) return;
    const INode* held = Held();
    const engine::SpriteRenderer* look = HeldLook(held);
    engine::GameObject& object = ghost->gameObject();
    // Runs before the early return so that the plate is hidden along with the image. A held box
    // has no label, so its copy shows no plate.
    ShowLevel(look ? held->level_label.get() : nullptr);
    if (!look) {
        object.SetActive(false);
        return;
    }
    const engine::Sprite& sprite = *look->sprite;
    const engine::Vector3 scale = look->transform().lossyScale();
    if (ghost->sprite != look->sprite) ghost->sprite = look->sprite;
    object.transform().SetPosition(look->transform().position());
    // Pixels become world units, then take the node's scale: a sprite 128 pixels wide at 100
    // pixels per unit and scale 0.5 gives a width of 0.64.
    if (auto* rect = object.GetComponent<engine::RectTransform>())
        rect->sizeDelta = {sprite.rect.width / sprite.pixelsPerUnit * scale.x,
                           sprite.rect.height / sprite.pixelsPerUnit * scale.y};
    // Shown last, once sprite, place and size are those of the current node.
    object.SetActive(true);
}

void HeldNodeView::ShowLevel(const engine::WorldText* label) {
    engine::GameObject* plate = level_plate.get();
    if (!plate) return;
    plate->SetActive(label != nullptr);
    if (!label) return;
    // The node's own plate, which the copy covers.
    plate->transform().SetPosition(label->transform().position());
    // The text is assigned only when it differs, not on every frame.
    if (level_text && level_text->text != label->text) level_text->text = label->text;
}
