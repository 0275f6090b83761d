// The play overlay: one row under the battle's top edge, the boss button and the boosts below it.

#include "game/ui/main_screen/play_overlay_layout.h"

#include "engine/core/guard.h"
#include "engine/ui/layout_group.h"
#include "game/art/art_library.h"
#include "game/core/flow/app_manager.h"
#include "game/kit/screen_layout.h"
#include "game/kit/ui_build.h"
#include "game/ui/main_screen/ui_play.h"

// Builds the overlay's parts under one root and stores in UIPlay's fields those it changes later;
// the level backdrop and the bar's frame need no reference.
UIPlay& BuildPlayOverlay(engine::Transform& canvas) {
    using engine::Color;
    engine::GameObject& overlay = UIBuild::MakeRect("UIPlay", canvas, {0, 0}, {9, 16});
    auto& play = overlay.AddComponent<UIPlay>();
    engine::Transform& root = overlay.transform();
    // The level label and the kill bar share this height; the boss button is placed relative to
    // it, so moving the row moves all three.
    const float row = ScreenLayout::kBattleTop - 0.38f;

    UIBuild::MakeImage("LevelBackdrop", root, {-3.2f, row}, {2.2f, 0.56f},
                       ArtLibrary::WhiteSprite(), Color{0, 0, 0, 0.45f});
    play.txt_lvl_process = &UIBuild::MakeText("LevelLabel", root, {-3.2f, row}, {2.2f, 0.56f},
                                              "Lv.1", ScreenLayout::kMinTextSize, true);
    UIBuild::MakeImage("KillBarFrame", root, {1.0f, row}, {5.6f, 0.4f}, ArtLibrary::WhiteSprite(),
                       Color::FromHex("#1b1f2c"));
    // Same centre as the frame but smaller, which leaves a border of 0.1 at the sides and 0.07
    // above and below.
    auto& fill = UIBuild::MakeImage("KillBarFill", root, {1.0f, row}, {5.4f, 0.26f},
                                    ArtLibrary::WhiteSprite(), Color::FromHex("#f08a3c"));
    // With a horizontal fill, fillAmount is the visible share of the width: UIPlay::UpdateProcess
    // writes kills divided by quota here.
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.fillAmount = 0;
    play.img_lvl_process_bar = &fill;
    play.txt_kills =
        &UIBuild::MakeText("KillBarLabel", root, {1.0f, row}, {5.4f, 0.44f}, "0/0",
                           ScreenLayout::kMinTextSize, false, Color::FromHex("#fff6c0"));

    engine::Button& boss = UIBuild::MakeButton(
        "InteractReleaseBoss", root, {3.55f, row - 1.15f}, {1.3f, 1.3f},
        ArtLibrary::GetSprite("button_boss"), engine::Guarded(&play, &UIPlay::InteractReleaseBoss));
    // A dark plate under the label: the sky behind it is as bright as the gold.
    engine::Image& plate =
        UIBuild::MakeImage("LabelPlate", boss.gameObject().transform(), {0, -0.85f}, {1.3f, 0.5f},
                           ArtLibrary::WhiteSprite(), Color{0.08f, 0.06f, 0.1f, 0.75f});
    // The plate reaches below the button's own rect, so it must not take the taps itself.
    plate.raycastTarget = false;
    UIBuild::MakeText("Label", boss.gameObject().transform(), {0, -0.85f}, {1.8f, 0.44f}, "BOSS",
                      ScreenLayout::kMinTextSize, true, Color::FromHex("#ffd34d"));
    // The notice is the button's whole object, so switching it off hides the picture, plate and
    // label together.
    play.tf_boss_notice = &boss.gameObject();

    // Along the battle's bottom, under the fighters' feet, growing to the right.
    engine::GameObject& boosts =
        UIBuild::MakeRect("Boosts", root, {-2.4f, ScreenLayout::kBoostRowY}, {4, 0.6f});
    // The group sets the icons side by side, so UIPlay::AddBoostIcon only has to make an icon its
    // child.
    auto& layout = boosts.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 0.1f;
    play.transform_boost = &boosts;
    // The table gives a boost's sprite name and the atlas turns that name into a sprite; without
    // either one the icon gets no picture.
    play.boost_sub_image = AppManager::Data().boost_icon;
    play.boost_atlas = ArtLibrary::Atlas();
    return play;
}
