// The orthographic camera's screen mapping, the main-camera rule and the screen's defaults.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// Checks the conversion between screen pixels and world units, the choice of main camera and the
// reset of screen state. Screen size is shared state that each camera reads, so tests change it
// through Screen::SetSize and then query the camera without a tick. A new World puts the screen
// back to 1080 by 1920, which is why each test starts from a fresh one.
class CameraTest : public ::testing::Test {
  protected:
    World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
};

// Compares by component, because the mapping goes through float division and exact equality would
// be too strict.
void ExpectNear(Vector3 a, Vector3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, ReferenceScreenShowsNineBySixteenUnitsAroundTheCamera) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));
    Camera& camera = CreateGameObject("cam").AddComponent<Camera>();
    camera.transform().localPosition = {1, 2, -10};
    struct Case {
        Vector3 screen, world;
    };
    // The view is 16 units high, so 1920 pixels give 120 to a unit. Pixel (270, 480) lies (-270,
    // -480) from the centre, which is (-2.25, -4) units; added to the camera at (1, 2) that gives
    // (-1.25, -2). The z given comes back unchanged, whatever the camera's own z.
    const Case cases[] = {
        {{0, 0, 0}, {-3.5f, -6, 0}},   {{1080, 1920, 0}, {5.5f, 10, 0}},
        {{540, 960, 3}, {1, 2, 3}},    {{270, 480, 0}, {-1.25f, -2, 0}},
        {{1080, 0, 0}, {5.5f, -6, 0}},
    };
    for (const Case& c : cases) {
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world, 1e-4f);
        // The tolerance is wider in pixels, since a world error of 1e-4 is already about 0.012
        // pixels.
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, 1e-2f);
    }
}

TEST_F(CameraTest, RoundTripHoldsOnOtherScreensAndSizes) {
    Camera& camera = CreateGameObject("cam").AddComponent<Camera>();
    camera.transform().localPosition = {-3, 7, -10};
    // Some points lie off the screen; the mapping extends past its edges without clamping.
    const Vector3 points[] = {{0, 0, 0}, {12.5f, 700, 1}, {333, 1, -2}, {-40, 2500, 0}};
    for (auto [w, h, size] : {std::tuple{1080, 1920, 8.0f}, std::tuple{1920, 1080, 5.0f}}) {
        Screen::SetSize(w, h);
        camera.orthographicSize = size;
        EXPECT_FLOAT_EQ(Camera::aspect(), static_cast<float>(w) / h);
        for (Vector3 p : points)
            ExpectNear(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(p)), p, 1e-2f);
        // The screen's top edge is the view's top edge.
        EXPECT_NEAR(camera.ScreenToWorldPoint({0, static_cast<float>(h), 0}).y, 7 + size, 1e-4f);
    }
}

TEST_F(CameraTest, DegenerateSizesDoNotDivideByZero) {
    Camera& camera = CreateGameObject("cam").AddComponent<Camera>();
    // Zero and negative sizes are both raised to 1, which keeps the aspect ratio defined.
    Screen::SetSize(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    camera.orthographicSize = 0;
    const Vector3 screen = camera.WorldToScreenPoint({4, 4, 0});
    // No particular position is promised for a view of zero height, just finite numbers.
    EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
}

TEST_F(CameraTest, MainPrefersTheActiveTaggedCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = CreateGameObject("first").AddComponent<Camera>();
    GameObject& tagged_object = CreateGameObject("tagged");
    tagged_object.tag = "MainCamera";
    Camera& tagged = tagged_object.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &tagged);
    tagged_object.SetActive(false);
    // An inactive camera does not count even when tagged, so the untagged one takes over.
    EXPECT_EQ(Camera::main(), &first);
    tagged_object.SetActive(true);
    Destroy(&tagged_object);
    // Destruction takes effect during the tick, so the lookup comes after it.
    world.Tick(1.0f / 60);
    EXPECT_EQ(Camera::main(), &first);
}

TEST(ScreenTest, NewSizeResetsTheSafeAreaAndANewWorldResetsTheScreen) {
    {
        // Scoped so that this world is gone before the next one is built.
        World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
        Screen::SetSize(800, 600);
        Screen::SetSafeArea({0, 40, 800, 520});
        EXPECT_EQ(Screen::safeArea(), (Rect{0, 40, 800, 520}));
        Screen::SetSize(600, 800);
        // A safe area set for the old size might not fit the new one, so a resize replaces it with
        // the full screen.
        EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 600, 800}));
    }
    World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
}

}  // namespace
}  // namespace engine
