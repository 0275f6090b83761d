// The base inventory node: level, places and look.
#include "game/items/inventory/inode.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "game/core/motion/helper_motion.h"

INode::INode() : index(GetInstanceID()) {}

// Nodes without a label, such as boxes, only take the level.
void INode::Init(int32_t lvl) {
    level = lvl;
    if (level_label) level_label->text = std::to_string(lvl);
}

void INode::SetRendererPosition(engine::Vector3 p) {
    transform().SetPosition(p);
}

engine::Vector3 INode::GetRendererPosition() const {
    return transform().position();
}

std::shared_ptr<engine::Sprite> INode::GetIcon() const {
    return icon ? icon->sprite : nullptr;
}

// The effect plays on the icon where there is one and on the whole node otherwise.
void INode::FxInit(std::function<void()> OnCompleted) {
    Helper::FxPutNode(icon ? icon->transform() : transform(), std::move(OnCompleted));
}

void INode::SetIcon(std::shared_ptr<engine::Sprite> sprite) {
    if (!icon) return;
    // Noted before the move, which leaves the parameter empty.
    const bool shown = sprite != nullptr;
    icon->sprite = std::move(sprite);
    // Without a sprite there is nothing to fit.
    if (shown && fitSprite) fitSprite->Fit();
}
