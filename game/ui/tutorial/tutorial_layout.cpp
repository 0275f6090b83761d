// The tutorial's canvas: a full-screen mask that dims the game and takes every touch while a
// bubble shows, the bubble in the middle of the screen, and the hand, which never takes a touch.

#include "game/ui/tutorial/tutorial_layout.h"

#include <memory>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/art/art_library.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_touch.h"
#include "game/kit/screen_layout.h"
#include "game/kit/ui_build.h"
#include "game/ui/tutorial/tutorial.h"

namespace {

using engine::Color;
using engine::Vector2;

constexpr int kTutorialSortingOrder = 400;  // above the screen, below the transition fade

constexpr Vector2 kBubblePosition{0, 1.2f};
constexpr Vector2 kBubbleSize{8.0f, 3.6f};
constexpr float kTextSize = ScreenLayout::kMinTextSize;

// The hand's picture (24 × 27 pixels at 18 per unit) drawn a third larger, moved so that its
// fingertip, not its centre, is on the point the hand shows.
constexpr float kHandScale = 1.3f;
constexpr Vector2 kHandSize{24.0f / 18 * kHandScale, 27.0f / 18 * kHandScale};
constexpr Vector2 kFingertipOffset{1.5f / 18 * kHandScale, -8.5f / 18 * kHandScale};

// The hand is an interface picture, so its clip swaps the image's sprite instead of a renderer's.
std::shared_ptr<engine::AnimationClip> ImageClip(const char* name) {
    std::shared_ptr<engine::AnimationClip> source = ArtLibrary::GetClip("tutorial_hand", name);
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = std::string("tutorial_hand_") + name;
    clip->loop = true;
    if (!source || source->frames.empty()) {
        clip->duration = 1;
        return clip;
    }
    clip->duration = source->length();
    clip->sampler = [source](engine::GameObject& object, float t) {
        if (auto* image = object.GetComponent<engine::Image>())
            image->sprite = source->FrameAt(t * source->length());
    };
    return clip;
}

}  // namespace

Tutorial& BuildTutorial() {
    engine::GameObject& canvas =
        UIBuild::MakeCanvas("TutorialCanvas", nullptr, kTutorialSortingOrder);
    auto& tutorial = canvas.AddComponent<Tutorial>();

    engine::GameObject& layer = UIBuild::MakeRect("Message", canvas.transform(), {0, 0}, {9, 16});
    tutorial._TransformCanvasMessage = &layer;
    engine::GameObject& mask = UIBuild::MakeRect("Mask", layer.transform(), {0, 0}, {9, 16});
    tutorial._PanelMaskMessage = &mask.AddComponent<engine::CanvasGroup>();
    UIBuild::MakeImage("Dim", mask.transform(), {0, 0},
                       {ScreenLayout::kCoverWidth, ScreenLayout::kCoverHeight},
                       ArtLibrary::WhiteSprite(), Color{0.02f, 0.02f, 0.06f, 0.6f})
        .raycastTarget = true;  // the buttons under it take no press

    engine::Image& frame =
        UIBuild::MakeImage("Bubble", layer.transform(), kBubblePosition, kBubbleSize,
                           ArtLibrary::WhiteSprite(), Color::FromHex("#e8c36a"));
    tutorial._TransformMessagePanel = &frame.gameObject();
    engine::Transform& bubble = frame.gameObject().transform();
    UIBuild::MakeImage("Panel", bubble, {0, 0}, {kBubbleSize.x - 0.16f, kBubbleSize.y - 0.16f},
                       ArtLibrary::WhiteSprite(), Color::FromHex("#1d2233"));
    engine::Text& text =
        UIBuild::MakeText("Text", bubble, {0, 0.2f}, {kBubbleSize.x - 0.7f, kBubbleSize.y - 1.0f},
                          "", kTextSize, true);
    text.wrap = true;
    tutorial._TextMessageDisplay = &text;
    engine::Text& cue = UIBuild::MakeText(
        "TapToContinue", bubble, {1.9f, -kBubbleSize.y / 2 + 0.35f}, {3.6f, 0.44f},
        "tap to continue", ScreenLayout::kMinTextSize, false, Color::FromHex("#e8c36a"));
    cue.alignment = engine::TextAnchor::MiddleRight;
    tutorial._TapToContinue = &cue.gameObject();

    engine::GameObject& hand = UIBuild::MakeRect("Hand", canvas.transform(), {0, 0}, {0, 0});
    tutorial._TransformHand = &hand;
    engine::Image& picture =
        UIBuild::MakeImage("Picture", hand.transform(), kFingertipOffset, kHandSize,
                           ArtLibrary::GetFrame("tutorial_hand", "idle"));
    picture.raycastTarget = false;
    tutorial._ImageHand = &picture;
    auto& animation = picture.gameObject().AddComponent<engine::Animation>();
    animation.AddClip(ImageClip("idle"), tutorial._AnimationNormal);
    animation.AddClip(ImageClip("press"), tutorial._AnimationPress);
    tutorial._AnimationHand = &animation;

    for (engine::GameObject* hidden : {&layer, &frame.gameObject(), &cue.gameObject(), &hand})
        hidden->SetActive(false);
    if (InventoryTouch* touch = InventoryTouch::InstanceAwake())
        tutorial.HearInventory(touch->on_press, touch->on_tap);
    if (Inventory* inventory = Inventory::InstanceAwake())
        tutorial.HearDeadEnd(inventory->on_dead_end);
    return tutorial;
}
