// Parts shared by the character templates.

#include "game/battle/hud/template_parts.h"

#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/art/art_library.h"
#include "game/battle/hud/hp_view.h"
#include "game/kit/screen_layout.h"

namespace {

// Below the screen's canvas, so a dialog or a message is never under a bar's number.
constexpr int kHpNumberCanvasOrder = -1;
constexpr float kHpNumberSize = ScreenLayout::kMinTextSize;  // in world units
constexpr engine::Color kHpNumberColor{1, 1, 1, 1};

}  // namespace

engine::SpriteRenderer& MakeBody(engine::Transform& parent, std::shared_ptr<engine::Sprite> pose,
                                 int sorting_order) {
    engine::GameObject& body = engine::CreateGameObject("Body", &parent);
    body.transform().localScale = {kCharacterScale, kCharacterScale, 1};
    auto& renderer = body.AddComponent<engine::SpriteRenderer>(std::move(pose));
    renderer.material = std::make_shared<engine::Material>();
    renderer.material->SetFloat(engine::kFlashAmount, 0);
    renderer.sortingOrder = sorting_order;
    return renderer;
}

HpView& MakeHpBar(engine::Transform& parent, float height) {
    engine::GameObject& bar = engine::CreateGameObject("HpBar", &parent);
    bar.transform().localPosition = {0, height, 0};
    bar.transform().localScale = {1.2f, 1.2f, 1};
    auto& frame = bar.AddComponent<engine::SpriteRenderer>(ArtLibrary::GetSprite("hp_bar_frame"));
    frame.sortingOrder = SortingOrder::kHpBar;

    // The fill is narrower than the frame and sits inside its border, from its left edge.
    engine::GameObject& fill_object = engine::CreateGameObject("Fill", &bar.transform());
    auto& fill = fill_object.AddComponent<engine::SpriteRenderer>();
    if (auto sprite = ArtLibrary::GetSprite("hp_bar_fill")) {
        fill.sprite = std::make_shared<engine::Sprite>(sprite->texture, sprite->rect,
                                                       engine::Vector2{0, 0.5f},
                                                       sprite->pixelsPerUnit, "hp_bar_fill");
        const auto frame_size = frame.sprite ? frame.sprite->worldSize() : engine::Vector2{};
        fill_object.transform().localPosition = {-frame_size.x / 2 + 2 / sprite->pixelsPerUnit, 0,
                                                 0};
    }
    fill.material = std::make_shared<engine::Material>();
    fill.material->SetFloat(engine::kFillAmount, 1);
    fill.sortingOrder = SortingOrder::kHpBar + 1;

    // The number rides on a small canvas of its own, so it is a text a dump can read.
    const auto frame_size = frame.sprite ? frame.sprite->worldSize() : engine::Vector2{1, 0.3f};
    engine::GameObject& number =
        engine::CreateGameObject("HpNumber_" + parent.gameObject().name, &bar.transform());
    number.AddComponent<engine::RectTransform>().sizeDelta = frame_size;
    number.AddComponent<engine::Canvas>().sortingOrder = kHpNumberCanvasOrder;
    auto& text = number.AddComponent<engine::Text>();
    text.fontSize = kHpNumberSize / bar.transform().localScale.y;
    text.bold = true;
    text.color = kHpNumberColor;

    auto& view = parent.gameObject().AddComponent<HpView>();
    view.sprite_renderer = &fill;
    view.transform_hp_bar = &bar;
    view.number = &text;
    return view;
}
