// Mirrors the held node's look, place and size after the inventory has moved it this frame.
#include "game/items/inventory/held_node_view.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/items/inventory/inventory.h"

namespace {
// The held node's drawn sprite, while there is one to show.
const engine::SpriteRenderer* HeldLook() {
    const Inventory* inventory = Inventory::Instance.get();
    const INode* held = inventory ? inventory->nodeHold.get() : nullptr;
    if (!held || !held->gameObject().activeInHierarchy()) return nullptr;
    const engine::SpriteRenderer* look = held->icon.get();
    return look && look->sprite && look->sprite->pixelsPerUnit > 0 ? look : nullptr;
}
}  // namespace

void HeldNodeView::LateUpdate() {
    engine::Image* ghost = image.get();
    if (!ghost) return;
    const engine::SpriteRenderer* look = HeldLook();
    engine::GameObject& object = ghost->gameObject();
    if (!look) {
        if (object.activeSelf()) object.SetActive(false);
        return;
    }
    const engine::Sprite& sprite = *look->sprite;
    const engine::Vector3 scale = look->transform().lossyScale();
    if (ghost->sprite != look->sprite) ghost->sprite = look->sprite;
    object.transform().SetPosition(look->transform().position());
    if (auto* rect = object.GetComponent<engine::RectTransform>())
        rect->sizeDelta = {sprite.rect.width / sprite.pixelsPerUnit * scale.x,
                           sprite.rect.height / sprite.pixelsPerUnit * scale.y};
    if (!object.activeSelf()) object.SetActive(true);
}
