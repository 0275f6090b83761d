// The loading screen: the game's title and hero over a plain backdrop, a progress bar and a
// line of information under it.

#include "game/scenes/loading_screen_layout.h"

#include "engine/ui/canvas_group.h"
#include "game/art/art_library.h"
#include "game/core/flow/loading_manager.h"
#include "game/kit/screen_layout.h"
#include "game/kit/ui_build.h"

namespace {

// The loading screen covers everything, so it draws above every other canvas.
constexpr int kLoadingSortingOrder = 1000;

}  // namespace

LoadingManager& BuildLoadingScreen() {
    using engine::Color;
    engine::GameObject& object =
        UIBuild::MakeCanvas("LoadingManager", nullptr, kLoadingSortingOrder);
    auto& group = object.AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    auto& loading = object.AddComponent<LoadingManager>();
    loading._CanvasGroup = &group;

    engine::Transform& root = object.transform();
    const auto white = ArtLibrary::WhiteSprite();
    auto& backdrop = UIBuild::MakeImage("Backdrop", root, {0, 0},
                                        {ScreenLayout::kCoverWidth, ScreenLayout::kCoverHeight},
                                        white, Color::FromHex("#141a26"));
    backdrop.raycastTarget = true;  // nothing behind it takes a touch while it shows
    UIBuild::MakeText("Title", root, {0, 2.7f}, {8, 1.2f}, "Brindlemoor", 0.9f, true,
                      Color::FromHex("#ffe7a3"));
    if (auto hero = ArtLibrary::GetFrame("hero", "idle"))
        UIBuild::MakeImage("Hero", root, {0, 0.1f}, hero->worldSize() * 2.0f, hero);
    UIBuild::MakeImage("BarFrame", root, {0, -2.0f}, {6.2f, 0.5f}, white,
                       Color::FromHex("#39425a"));
    auto& bar = UIBuild::MakeImage("BarFill", root, {0, -2.0f}, {6, 0.34f}, white,
                                   Color::FromHex("#f2c14e"));
    bar.fillMethod = engine::Image::FillMethod::Horizontal;
    bar.fillAmount = 0;
    loading.image_process_bar_loading = &bar;
    loading.UILoadingInformation =
        &UIBuild::MakeText("Information", root, {0, -2.9f}, {8, 0.6f}, "",
                           ScreenLayout::kMinTextSize, false, Color::FromHex("#c9d2e3"));
    return loading;
}
