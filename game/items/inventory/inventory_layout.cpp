// The inventory's part of the battle screen: the panel backdrops, the equipment panel, the tab
// bar, the placement region with its four tab containers and its touch, and the held node's view.

#include "game/items/inventory/inventory_layout.h"

#include <algorithm>
#include <string>

#include "engine/core/guard.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_library.h"
#include "game/items/equipment/equipment_layout.h"
#include "game/items/equipment/slot_marks_layout.h"
#include "game/items/equipment/ui_mid.h"
#include "game/items/inventory/held_node_view.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_parts.h"
#include "game/items/inventory/inventory_touch.h"
#include "game/items/inventory/inventory_view.h"
#include "game/kit/screen_layout.h"
#include "game/kit/ui_build.h"
#include "game/kit/view_fit.h"

namespace {

using namespace ScreenLayout;
using namespace InventoryParts;

constexpr engine::Color kPanelColor{0.16f, 0.13f, 0.11f, 1};
constexpr engine::Color kRegionColor{0.22f, 0.18f, 0.15f, 1};
constexpr engine::Color kTextColor{1, 0.96f, 0.86f, 1};

// Above the screen's own canvas: a carried item shows over the slots, the bin and the tab bar.
constexpr int kHeldNodeCanvasOrder = 1;

// A framed tab sprite: the active one bright, the others dim; the atlas holds both.
std::shared_ptr<engine::Sprite> MakeTabFrame(const char* name, engine::Color fill,
                                             engine::Color border) {
    // Both loops write the corner pixels, which is harmless as the colour is the same. At 16
    // pixels to the unit the 36 by 10 picture is 2.25 by 0.625 units.
    constexpr int kW = 36, kH = 10;
    auto pixels = std::make_shared<engine::Bitmap>(kW, kH, engine::PackPixel(fill.ToBytes()));
    const uint32_t edge = engine::PackPixel(border.ToBytes());
    for (int x = 0; x < kW; ++x) pixels->At(x, 0) = pixels->At(x, kH - 1) = edge;
    for (int y = 0; y < kH; ++y) pixels->At(0, y) = pixels->At(kW - 1, y) = edge;
    auto texture = std::make_shared<engine::Texture>(pixels, name);
    return std::make_shared<engine::Sprite>(texture, engine::Rect{}, engine::Vector2{0.5f, 0.5f},
                                            16.0f, name);
}

// Made after the inventory, so it copies the held node after the inventory has moved it.
void MakeHeldNodeView(engine::Transform* parent) {
    engine::GameObject& canvas =
        UIBuild::MakeCanvas("HeldNodeCanvas", parent, kHeldNodeCanvasOrder);
    engine::Image& ghost =
        UIBuild::MakeImage("HeldNode", canvas.transform(), {0, 0}, {1, 1}, nullptr);
    // The picture travels with the pointer, so it must not take the hits meant for what lies under
    // it.
    ghost.raycastTarget = false;
    ghost.gameObject().SetActive(false);
    // The view sits on the canvas rather than on the image, so switching the image off leaves the
    // view's own object active.
    auto& view = canvas.AddComponent<HeldNodeView>();
    view.image = &ghost;
    const SlotMarksLayout::LevelPlate plate =
        SlotMarksLayout::MakeLevelPlate(canvas.transform(), "HeldLevel", {0, 0});
    view.level_text = plate.text;
    view.level_plate = plate.plate;
}

// Builds the region and the inventory under one root, so the corners, the tab containers and the
// backdrop move together. The caller adds the touch component to the same object.
Inventory& MakeInventory(engine::Transform& parent) {
    engine::GameObject& root = engine::CreateGameObject("Inventory", &parent);
    MakeBackdrop(root.transform(), "RegionBackdrop", kInventoryBottom, kInventoryTop, kRegionColor);
    // Node centres stay half a node inside the band; x is widened to the view by the inventory.
    engine::GameObject& top_left = engine::CreateGameObject("RegionTopLeft", &root.transform());
    // The two corners bound node centres: this one has the smallest x and the largest y, the other
    // the reverse. With a half width of 5 and a node half of 0.5, x would run from -4.5 to 4.5.
    top_left.transform().localPosition = {-kHalfWidth + kNodeHalf, kInventoryTop - kNodeHalf, 0};
    engine::GameObject& bottom_right =
        engine::CreateGameObject("RegionBottomRight", &root.transform());
    bottom_right.transform().localPosition = {kHalfWidth - kNodeHalf, kInventoryBottom + kNodeHalf,
                                              0};

    auto& inventory = root.AddComponent<Inventory>();
    // The fields are filled after AddComponent returns, so nothing that runs inside that call can
    // rely on them. The half sizes must match the inset of the corners above, or nodes at the
    // region's edge would stick out of the band or stop short of it.
    inventory.half_width_item_grid = kNodeHalf;
    inventory.half_height_item_grid = kNodeHalf;
    inventory.transform_region_top_left = &top_left;
    inventory.transform_region_bottom_right = &bottom_right;
    inventory.camera = engine::Camera::main();
    for (TabInventoryId id : kInventoryTabs) {
        // Dereferenced unchecked: each id comes from kInventoryTabs, so GetTab has a tab for it.
        InventoryTab& tab = *inventory.GetTab(id);
        tab.container =
            &engine::CreateGameObject(std::string("Tab") + TabName(id), &root.transform());
        tab.icons = IconTable(id);
    }
    inventory.sprites = ArtLookup();
    return inventory;
}

UIInventory& MakeTabBar(engine::Transform& canvas) {
    // The bar's rectangle spans the whole reference screen, centred, so the button positions below
    // can be given in the screen layout's own coordinates.
    engine::GameObject& bar =
        UIBuild::MakeRect("UIInventory", canvas, {0, 0}, {2 * kHalfWidth, 2 * kHalfHeight});
    auto& view = bar.AddComponent<UIInventory>();
    // These names are the keys under which the two frames are added to the atlas below; change one
    // and the other must follow.
    view.name_icon_tab_active = "tab_active";
    view.name_icon_tab_deactive = "tab_deactive";
    view.spriteAtlas = std::make_shared<engine::SpriteAtlas>();
    view.spriteAtlas->Add("tab_active", MakeTabFrame("tab_active", {0.55f, 0.42f, 0.2f, 1},
                                                     {0.98f, 0.84f, 0.42f, 1}));
    view.spriteAtlas->Add("tab_deactive", MakeTabFrame("tab_deactive", {0.2f, 0.17f, 0.15f, 1},
                                                       {0.38f, 0.33f, 0.28f, 1}));

    // One row for each tab. The pointers to members let a single loop create the button and store
    // its image and count text in the matching fields of the view.
    struct Tab {
        const char* handler;
        const char* icon;
        void (UIInventory::*press)();
        engine::Ref<engine::Image> UIInventory::*button;
        engine::Ref<engine::Text> UIInventory::*count;
    };
    // The rows run from left to right on the bar. Handler, image and count in a row must belong to
    // the same tab, as the compiler accepts a mixed row.
    const Tab tabs[] = {
        {"InteractTabWeapons", "tab_weapons", &UIInventory::InteractTabWeapons,
         &UIInventory::image_icon_weapons, &UIInventory::text_inventory_weapon_space},
        {"InteractTabArmor", "tab_armor", &UIInventory::InteractTabArmor,
         &UIInventory::image_icon_armor, &UIInventory::text_inventory_armor_space},
        {"InteractTabShield", "tab_shield", &UIInventory::InteractTabShield,
         &UIInventory::image_icon_shield, &UIInventory::text_inventory_shield_space},
        {"InteractTabTrinket", "tab_trinket", &UIInventory::InteractTabTrinket,
         &UIInventory::image_icon_trinket, &UIInventory::text_inventory_trinket_space},
    };
    // Each tab gets a quarter of the width, and the half step below centres its button there: a
    // half width of 4 gives a width of 2 and centres at -3, -1, 1 and 3.
    const float width = 2 * kHalfWidth / 4;
    const float y = (kTabBarBottom + kTabBarTop) / 2;
    // Leaves 0.02 free above and below the buttons, inside the bar's backdrop.
    const float height = kTabBarTop - kTabBarBottom - 0.04f;
    for (int i = 0; i < 4; ++i) {
        const Tab& tab = tabs[i];
        const float x = -kHalfWidth + width * (i + 0.5f);
        // Taking 0.08 off the width leaves that gap between neighbouring buttons and half of it at
        // the two ends of the bar.
        engine::Button& button =
            UIBuild::MakeButton(tab.handler, bar.transform(), {x, y}, {width - 0.08f, height},
                                view.icon_tab_deactive, engine::Guarded(&view, tab.press));
        view.*tab.button = button.gameObject().GetComponent<engine::Image>();
        // The icon is a child of the button, so its offset counts from the button's centre and
        // does not change with the tab's place on the bar.
        engine::Image& icon =
            UIBuild::MakeImage(std::string(tab.icon), button.transform(), {-0.62f, 0},
                               {height - 0.06f, height - 0.06f}, ArtLibrary::GetSprite(tab.icon));
        icon.preserveAspect = true;
        view.*tab.count =
            &UIBuild::MakeText(std::string(tab.handler) + "Count", button.transform(), {0.05f, 0},
                               {1.3f, height}, "0/0", ScreenLayout::kMinTextSize, true, kTextColor);
    }
    return view;
}

}  // namespace

namespace InventoryParts {

// Makes a plain rectangle as wide as the reference screen, from `bottom` to `top` in the parent's
// coordinates. The result is returned so that a caller can attach more to it, as is done for the
// bottom bar.
engine::GameObject& MakeBackdrop(engine::Transform& parent, const char* name, float bottom,
                                 float top, engine::Color color) {
    // Drawn at its own size, so no scaling is asked of the renderer.
    constexpr float kPixelsPerUnit = 10;
    const int width = static_cast<int>(2 * kHalfWidth * kPixelsPerUnit);
    // Rounded to the nearest pixel, and at least one so the bitmap is never empty: a height of
    // 1.26 gives 13 pixels, or 1.3 units, and one of 0.04 gives 1 pixel instead of 0.
    const int height = std::max(1, static_cast<int>((top - bottom) * kPixelsPerUnit + 0.5f));
    auto pixels =
        std::make_shared<engine::Bitmap>(width, height, engine::PackPixel(color.ToBytes()));
    auto texture = std::make_shared<engine::Texture>(pixels, name);
    engine::GameObject& quad = engine::CreateGameObject(name, &parent);
    // The sprite's pivot is its middle, so the object is placed halfway between the two edges.
    quad.transform().localPosition = {0, (bottom + top) / 2, 0};
    auto& renderer = quad.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::make_shared<engine::Sprite>(
        texture, engine::Rect{}, engine::Vector2{0.5f, 0.5f}, kPixelsPerUnit, name);
    renderer.sortingOrder = kBackdropOrder;
    return quad;
}

}  // namespace InventoryParts

// Puts the whole inventory together and returns its touch component, through which the inventory,
// the equipment panel and the tab bar can be reached. The screen pieces go on `canvas`; the world
// pieces go under a root beside it.
InventoryTouch& BuildInventory(engine::Transform& canvas) {
    using namespace InventoryParts;
    // World pieces sit beside the canvas, so the nodes draw above their backdrops.
    engine::Transform* world_parent = canvas.parent();
    engine::GameObject& world_root = engine::CreateGameObject("InventoryWorld", world_parent);
    MakeBackdrop(world_root.transform(), "EquipmentBackdrop", kEquipmentBottom, kEquipmentTop,
                 kPanelColor);
    MakeBackdrop(world_root.transform(), "TabBarBackdrop", kTabBarBottom, kTabBarTop, kPanelColor);
    // A tall screen's extra height under the region: made first, so the bottom bar's backdrop,
    // hanging from the view's bottom edge, covers what of it a shorter screen shows.
    MakeBackdrop(world_root.transform(), "RegionBackdropBelow",
                 kInventoryBottom - (kTallestHalfHeight - kHalfHeight), kInventoryBottom,
                 kRegionColor);
    engine::GameObject& bottom_bar = MakeBackdrop(world_root.transform(), "BottomBarBackdrop",
                                                  kBottomBarBottom, kBottomBarTop, kPanelColor);
    auto& hang = bottom_bar.AddComponent<HangFromViewEdge>();
    // The reference is the centre height MakeBackdrop has just given the bar, so it must be read
    // after the bar is placed and before anything moves it.
    hang.reference_y = bottom_bar.transform().localPosition.y;
    MakeNodePools(world_root.transform());

    // The panel and the tab bar come before the touch component, which is handed pointers to both.
    UIMid& mid = BuildEquipmentPanel(canvas);
    UIInventory& tabs = MakeTabBar(canvas);
    Inventory& inventory = MakeInventory(world_root.transform());
    // Touch shares the inventory's object. Its three links are set right after it is added, so
    // they are in place by the time this function returns it.
    auto& touch = inventory.gameObject().AddComponent<InventoryTouch>();
    touch.inventory = &inventory;
    touch.ui_mid = &mid;
    touch.ui_inventory = &tabs;
    MakeHeldNodeView(world_parent);
    return touch;
}
