/*
 * Draws the merge-all icon from a character grid and puts one button with it on each tab of the
 * tab bar. A single MergeAll component on the tab bar's object serves all the buttons and receives
 * the inventory and the touch here. The buttons start hidden, and MergeAll later shows the one
 * that belongs to the current tab.
 */
#include "game/items/merge_all/merge_all_layout.h"

#include <memory>
#include <string>

#include "engine/core/guard.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_touch.h"
#include "game/items/inventory/inventory_view.h"
#include "game/items/merge_all/merge_all.h"
#include "game/kit/ui_build.h"

namespace {

// Two rising chevrons on a green plate: everything goes up a level.
constexpr const char* kIcon[] = {
    "..########..",  //
    ".#oooooooo#.",  //
    "#ooooGGoooo#",  //
    "#oooGGGGooo#",  //
    "#ooGGooGGoo#",  //
    "#oGGooooGGo#",  //
    "#ooooGGoooo#",  //
    "#oooGGGGooo#",  //
    "#ooGGooGGoo#",  //
    "#oGGooooGGo#",  //
    ".#oooooooo#.",  //
    "..########..",  //
};

std::shared_ptr<engine::Sprite> MakeIcon() {
    // Must match both the number of rows in kIcon and their length, as the loops index the grid
    // with it.
    constexpr int kSide = 12;
    const uint32_t edge = engine::PackPixel(engine::Color::FromHex("#1E4620").ToBytes());
    const uint32_t plate = engine::PackPixel(engine::Color::FromHex("#3E8E41").ToBytes());
    const uint32_t chevron = engine::PackPixel(engine::Color::FromHex("#FFF3A0").ToBytes());
    auto pixels = std::make_shared<engine::Bitmap>(kSide, kSide, 0u);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            switch (kIcon[y][x]) {
                case '#':
                    pixels->At(x, y) = edge;
                    break;
                case 'o':
                    pixels->At(x, y) = plate;
                    break;
                case 'G':
                    pixels->At(x, y) = chevron;
                    break;
                // A '.' keeps the zero the bitmap was filled with, which leaves the corners out of
                // the plate.
                default:
                    break;
            }
        }
    auto texture = std::make_shared<engine::Texture>(pixels, "merge_all");
    return std::make_shared<engine::Sprite>(texture, engine::Rect{}, engine::Vector2{0.5f, 0.5f},
                                            16.0f, "merge_all");
}

}  // namespace

MergeAll& BuildMergeAll(UIInventory& tab_bar, Inventory& inventory, InventoryTouch& touch) {
    auto& merge_all = tab_bar.gameObject().AddComponent<MergeAll>();
    merge_all.inventory = &inventory;
    merge_all.touch = &touch;
    const std::shared_ptr<engine::Sprite> icon = MakeIcon();
    // The order must be that of kInventoryTabs, because MergeAll pairs buttons[i] with
    // kInventoryTabs[i]; a different order would show the button on the wrong tab.
    const engine::Ref<engine::Image> UIInventory::*tabs[] = {
        &UIInventory::image_icon_weapons, &UIInventory::image_icon_armor,
        &UIInventory::image_icon_shield, &UIInventory::image_icon_trinket};
    constexpr float kSide = 0.44f, kRightInset = 0.28f;  // clear of the count
    for (size_t i = 0; i < std::size(tabs); ++i) {
        engine::Image* tab = (tab_bar.*tabs[i]).get();
        // The entry in `buttons` stays null for a missing tab, and MergeAll skips it.
        if (!tab) continue;
        const auto* rect = tab->gameObject().GetComponent<engine::RectTransform>();
        // Measured from the tab's centre: a tab 3 wide gives 1.5 - 0.28 = 1.22, and the button,
        // 0.44 wide, ends 0.06 short of the tab's right edge. Without a rect the half width is
        // taken as 1.
        const float x = (rect ? rect->sizeDelta.x / 2 : 1.0f) - kRightInset;
        engine::Button& button =
            UIBuild::MakeButton("InteractMergeAll", tab->transform(), {x, 0}, {kSide, kSide}, icon,
                                engine::Guarded(&merge_all, &MergeAll::InteractMergeAll));
        // MergeAll dims the button through this image and shows or hides it through the image's
        // object.
        merge_all.buttons[i] = button.gameObject().GetComponent<engine::Image>();
        button.gameObject().SetActive(false);  // shown on the current tab from the first frame
    }
    return merge_all;
}
