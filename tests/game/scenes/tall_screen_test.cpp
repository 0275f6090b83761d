// The main screen on a phone taller than 9:16: the view spans the width and shows more height,
// the bars keep their 9:16 distance to the view's top and bottom edges, and the inventory's
// region and backdrops reach down to the lowered bottom bar.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_event_system.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_parts.h"
#include "game/kit/dialogs/dialog.h"
#include "game/kit/screen_layout.h"
#include "game/scenes/main_screen_layout.h"
#include "game/scenes/scene_common.h"
#include "tests/game/find_named.h"
#include "tests/game/game_state_fixture.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct Shape {
    int width, height;
    float half_height;  // of the view, in world units
};
// 9:16, 9:20 (360 × 800 CSS px), a little over 9:20 (412 × 915), and 9:21.
constexpr Shape kShapes[] = {
    {540, 960, 8}, {1080, 2400, 10}, {1236, 2745, 4.5f * 2745 / 1236}, {540, 1260, 10.5f}};

class TallScreenTest : public GameStateTest {
  protected:
    ~TallScreenTest() override { engine::Screen::Reset(); }

    void Build(int width, int height) {
        engine::Screen::SetSize(width, height);
        {
            engine::World::BuildScope scope(world);
            camera = &BuildCamera();
            engine::CreateGameObject("Events").AddComponent<ActionEventDispatcher>();
            BuildMainScreen();
        }
        world.Tick(kFrame);
    }
    void Resize(int width, int height) {
        engine::Screen::SetSize(width, height);
        world.Tick(kFrame);
    }

    static float Y(const std::string& name) {
        engine::GameObject* object = FindNamedInScenes(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? object->transform().position().y : 0;
    }
    // The name of what a press at the point reaches, and of its holder `depth` levels up.
    static std::string Under(engine::Vector2 point, int depth = 0) {
        engine::GameObject* at = engine::UIEventSystem::RaycastAt(point);
        for (; at && depth > 0; --depth)
            at = at->transform().parent() ? &at->transform().parent()->gameObject() : nullptr;
        return at ? at->name : "";
    }
    void Tap(const std::string& name) {
        engine::GameObject* object = FindNamedInScenes(name);
        ASSERT_NE(object, nullptr) << name;
        const engine::Vector2 screen =
            engine::Camera::main()->WorldToScreenPoint(object->transform().position()).xy();
        engine::Input::InjectPointer(true, screen);
        world.Tick(kFrame);
        engine::Input::InjectPointer(false, screen);
        world.Tick(kFrame);
    }
    float ViewTop() const { return camera->GetComponent<engine::Camera>()->orthographicSize; }

    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    engine::GameObject* camera = nullptr;
};

TEST_F(TallScreenTest, TheViewSpansTheWidthAndTheBarsHangFromItsEdges) {
    Build(540, 960);
    const float coins_below_top = ViewTop() - Y("InteractCoins");
    const float craft_above_bottom = Y("InteractCraftItem") + ViewTop();
    const float shop_above_bottom = Y("InteractShop") + ViewTop();
    const float backdrop_above_bottom = Y("BottomBarBackdrop") + ViewTop();
    for (const Shape& shape : kShapes) {
        Resize(shape.width, shape.height);
        const std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        EXPECT_NEAR(ViewTop(), shape.half_height, 1e-4f) << size;
        EXPECT_NEAR(engine::Camera::aspect() * ViewTop(), ScreenLayout::kHalfWidth, 1e-4f)
            << size << ": the view shows the whole width and no more";
        EXPECT_NEAR(ViewTop() - Y("InteractCoins"), coins_below_top, 1e-4f) << size;
        EXPECT_NEAR(Y("InteractCraftItem") + ViewTop(), craft_above_bottom, 1e-4f) << size;
        EXPECT_NEAR(Y("InteractShop") + ViewTop(), shop_above_bottom, 1e-4f) << size;
        EXPECT_NEAR(Y("BottomBarBackdrop") + ViewTop(), backdrop_above_bottom, 1e-4f) << size;
    }
}

// A wider screen keeps the 9:16 view between bars: nothing moves.
TEST_F(TallScreenTest, AWideScreenKeepsTheReferenceView) {
    Build(540, 960);
    const float coins = Y("InteractCoins"), craft = Y("InteractCraftItem");
    Resize(1000, 960);
    EXPECT_EQ(ViewTop(), ScreenLayout::kHalfHeight);
    EXPECT_EQ(Y("InteractCoins"), coins);
    EXPECT_EQ(Y("InteractCraftItem"), craft);
}

TEST_F(TallScreenTest, TheInventoryReachesDownToTheLoweredBottomBar) {
    Build(1080, 2400);  // 9:20: the view reaches 2 units further down
    const Inventory& inventory = *FindNamedInScenes("Inventory")->GetComponent<Inventory>();
    using namespace ScreenLayout;
    EXPECT_NEAR(inventory.position_region_bottom_right.y,
                kInventoryBottom - 2 + InventoryParts::kNodeHalf, 1e-4f);
    EXPECT_NEAR(inventory.position_region_top_left.y, kInventoryTop - InventoryParts::kNodeHalf,
                1e-4f);
    // The region's colour reaches the bottom bar's backdrop, whose top is 2 units lower too.
    const float bar_top = Y("BottomBarBackdrop") + (kBottomBarTop - kBottomBarBottom) / 2;
    EXPECT_NEAR(bar_top, kBottomBarTop - 2, 1e-4f);
    const float below_bottom = Y("RegionBackdropBelow") - (kTallestHalfHeight - kHalfHeight) / 2;
    EXPECT_LE(below_bottom, bar_top);
}

// An open dialog keeps its 9:16 place over the region; the strip the inventory gains under it
// is dimmed and takes the presses too, and the lowered bottom bar still answers.
TEST_F(TallScreenTest, AnOpenDialogCoversTheInventorysExtraStrip) {
    Build(1080, 2400);
    Tap("InteractBoost");
    ASSERT_TRUE(DialogExtension::IsDialogEnabled(DialogEnum::DialogId::Boost));
    using namespace ScreenLayout;
    for (float y : {kBottomBarTop - 0.1f, kBottomBarTop - 1.9f})
        EXPECT_EQ(Under({3.5f, y}, 2), "DialogBoost") << y;
    EXPECT_EQ(Under({0, kBottomBarTop + 0.1f}, 2), "DialogBoost");
    for (const char* name : {"InteractShop", "InteractCraftItem", "InteractBoost"}) {
        engine::GameObject* button = FindNamedInScenes(name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(Under(button->transform().position().xy()), name);
    }
}

}  // namespace
