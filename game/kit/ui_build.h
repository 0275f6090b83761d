// Small builders for the screen's UI objects, so every panel is made the same way: a named
// object with a rect, then an image, a text or a button on it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace UIBuild {

// A full-screen world-space canvas at the origin (9 × 16 units), drawn at `sorting_order`.
engine::GameObject& MakeCanvas(std::string name, engine::Transform* parent, int sorting_order);

// An object whose rect has `size` and whose pivot (its centre) is at `position`, a point in
// the parent's local space (world units on a canvas at the origin).
engine::GameObject& MakeRect(std::string name, engine::Transform& parent, engine::Vector2 position,
                             engine::Vector2 size);

// A picture (or a tinted quad when `sprite` is null) filling a new rect.
engine::Image& MakeImage(std::string name, engine::Transform& parent, engine::Vector2 position,
                         engine::Vector2 size, std::shared_ptr<engine::Sprite> sprite,
                         engine::Color color = {});

// A text in a new rect; `font_size` is raised to the readable minimum.
engine::Text& MakeText(std::string name, engine::Transform& parent, engine::Vector2 position,
                       engine::Vector2 size, std::string text, float font_size, bool bold = false,
                       engine::Color color = {});

// A button on a new image; the object is named after its handler ("InteractReleaseBoss").
engine::Button& MakeButton(std::string handler_name, engine::Transform& parent,
                           engine::Vector2 position, engine::Vector2 size,
                           std::shared_ptr<engine::Sprite> sprite, std::function<void()> on_click,
                           engine::Color color = {});

}  // namespace UIBuild
