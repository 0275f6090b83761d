// Parts shared by the character templates: a body that flashes, a health bar over it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

class HpView;

// Draw order inside the battle, back to front.
namespace SortingOrder {
inline constexpr int kLandscape = -100;  // + the layer's index
inline constexpr int kShield = 19;
inline constexpr int kEnemy = 18;
inline constexpr int kHero = 20;
inline constexpr int kWeapon = 21;
inline constexpr int kHpBar = 30;
inline constexpr int kEffect = 40;
inline constexpr int kNumber = 50;
}  // namespace SortingOrder

// How much bigger than their art the fighters are drawn, so they read on a phone.
inline constexpr float kCharacterScale = 1.0f;

// A child "Body" with a sprite renderer whose own material has "_FlashAmount" at 0.
engine::SpriteRenderer& MakeBody(engine::Transform& parent, std::shared_ptr<engine::Sprite> pose,
                                 int sorting_order);

// A health bar centred at `height` above the parent's origin, hidden until the first damage.
HpView& MakeHpBar(engine::Transform& parent, float height);
