// Small builders for the screen's UI objects.

#include "game/kit/ui_build.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/screen_layout.h"

namespace UIBuild {

engine::GameObject& MakeCanvas(std::string name, engine::Transform* parent, int sorting_order) {
    engine::GameObject& object = engine::CreateGameObject(std::move(name), parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    // Stays at the 9:16 size on taller screens too: there ViewFit enlarges the camera's view, not
    // the canvas.
    rect.sizeDelta = {2 * ScreenLayout::kHalfWidth, 2 * ScreenLayout::kHalfHeight};
    object.AddComponent<engine::Canvas>().sortingOrder = sorting_order;
    return object;
}

// The base of the builders below: images and texts start from this rect, and buttons get it
// through MakeImage.
engine::GameObject& MakeRect(std::string name, engine::Transform& parent, engine::Vector2 position,
                             engine::Vector2 size) {
    engine::GameObject& object = engine::CreateGameObject(std::move(name), &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.sizeDelta = size;
    object.transform().localPosition = {position.x, position.y, 0};
    return object;
}

engine::Image& MakeImage(std::string name, engine::Transform& parent, engine::Vector2 position,
                         engine::Vector2 size, std::shared_ptr<engine::Sprite> sprite,
                         engine::Color color) {
    engine::GameObject& object = MakeRect(std::move(name), parent, position, size);
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    // Pictures let presses through by default; one that must stop them, such as a dialog's
    // backdrop, turns this on afterwards.
    image.raycastTarget = false;
    return image;
}

engine::Text& MakeText(std::string name, engine::Transform& parent, engine::Vector2 position,
                       engine::Vector2 size, std::string text, float font_size, bool bold,
                       engine::Color color) {
    engine::GameObject& object = MakeRect(std::move(name), parent, position, size);
    auto& label = object.AddComponent<engine::Text>();
    label.text = std::move(text);
    // The minimum is 0.3 × 1.45 = 0.435 units, so a requested 0.3 becomes 0.435 while 0.5 stays.
    // The rect is not enlarged to match, so callers must leave room for the raised size.
    label.fontSize = std::max(font_size, ScreenLayout::kMinTextSize);
    label.bold = bold;
    label.color = color;
    return label;
}

engine::Button& MakeButton(std::string handler_name, engine::Transform& parent,
                           engine::Vector2 position, engine::Vector2 size,
                           std::shared_ptr<engine::Sprite> sprite, std::function<void()> on_click,
                           engine::Color color) {
    engine::Image& image =
        MakeImage(std::move(handler_name), parent, position, size, std::move(sprite), color);
    // MakeImage has just switched this off, and a button needs its image to receive presses.
    image.raycastTarget = true;
    auto& button = image.gameObject().AddComponent<engine::Button>();
    // The handler is stored as given, so a caller whose target may go away first has to wrap it,
    // as the dialogs do with engine::Guarded.
    button.onClick.AddListener(std::move(on_click)).Detach();
    return button;
}

}  // namespace UIBuild
