// The main screen put together in drawing order, each part from its own feature's layout.

#include "game/scenes/main_screen_layout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_library.h"
#include "game/items/crafting/bottom_bar_layout.h"
#include "game/items/crafting/ui_bottom.h"
#include "game/items/equipment/ui_mid.h"
#include "game/items/inventory/inventory_layout.h"
#include "game/items/inventory/inventory_touch.h"
#include "game/items/merge_all/merge_all_layout.h"
#include "game/kit/messages/messages_layout.h"
#include "game/kit/screen_layout.h"
#include "game/kit/ui_build.h"
#include "game/scenes/dialogs_layout.h"
#include "game/ui/main_screen/play_overlay_layout.h"
#include "game/ui/main_screen/top_bar_layout.h"
#include "game/ui/main_screen/ui_game.h"
#include "game/ui/main_screen/ui_helper.h"
#include "game/ui/main_screen/ui_play.h"
#include "game/ui/main_screen/ui_top.h"

namespace {

constexpr int kScreenSortingOrder = 0;
// The gaps between 0, 500 and the loading screen's 1000 leave room for other canvases in between.
constexpr int kTransitionSortingOrder = 500;  // above the screen, below the loading screen

}  // namespace

// Builders run in drawing order. The sequence also carries data, since several steps use what an
// earlier one returned or added to the canvas.
UIGame& BuildMainScreen() {
    engine::GameObject& canvas = UIBuild::MakeCanvas("Canvas", nullptr, kScreenSortingOrder);
    engine::GameObject& safe = UIBuild::MakeRect("SafeZone", canvas.transform(), {0, 0}, {9, 16});
    // UIHelper needs the safe rect, the canvas and both bars. The bars exist only further down, so
    // its fields are filled in two goes.
    auto& helper = canvas.AddComponent<UIHelper>();
    helper.transform_for_zone_safe = safe.GetComponent<engine::RectTransform>();
    helper.canvas = canvas.GetComponent<engine::Canvas>();

    auto& game = canvas.AddComponent<UIGame>();
    // The bars hold the buttons: inside the safe area, clear of a notch and a home indicator.
    game.ui_top = &BuildTopBar(safe.transform());
    // The overlay hangs on the canvas itself, so the safe zone's rect does not confine it as it
    // does the bars.
    game.ui_play = &BuildPlayOverlay(canvas.transform());
    InventoryTouch& touch = BuildInventory(canvas.transform());
    // Both pointers are dereferenced here, so BuildInventory must have set them on the touch it
    // returns.
    BuildMergeAll(*touch.ui_inventory, *touch.inventory, touch);
    // The search finds only what is already under the canvas, so it must stay after the builder
    // that adds a UIMid.
    game.ui_mid = canvas.GetComponentInChildren<UIMid>(true);
    game.ui_bottom = &BuildBottomBar(safe.transform());
    helper.top_bar = game.ui_top->gameObject().GetComponent<engine::RectTransform>();
    helper.bottom_bar = game.ui_bottom->gameObject().GetComponent<engine::RectTransform>();
    // Runs once all four references are set, and before the dialogs and messages are added.
    helper.UpdateSafeZone();
    BuildDialogs(canvas.transform());
    BuildMessages(canvas.transform());

    engine::GameObject& fade = UIBuild::MakeCanvas("Transition", nullptr, kTransitionSortingOrder);
    // Alpha 0 keeps the black cover invisible until something raises it.
    game.image_transition = &UIBuild::MakeImage(
        "Image", fade.transform(), {0, 0}, {ScreenLayout::kCoverWidth, ScreenLayout::kCoverHeight},
        ArtLibrary::WhiteSprite(), engine::Color{0, 0, 0, 0});
    return game;
}
