// Fitting icons to a reference box: world sprites through their scale, interface images
// through their rectangle.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/animation/fit_image_render.h"
#include "game/framework/animation/fit_sprite_render.h"

namespace {

// Checks the two components that fit an icon to a reference box, one acting on a world sprite's
// scale and the other on an interface image's rectangle. A case gives the sprite's pixel size and
// both expected results, and the same test body runs for each case. A separate test covers icons
// with nothing to measure.
struct FitCase {
    const char* name;
    float width, height;  // sprite, in pixels; the box is 100 x 100
    // The box side divided by the sprite's larger side: 100 / 200 = 0.5, 100 / 50 = 2 and 100 /
    // 400 = 0.25.
    float scale;          // of a world sprite
    engine::Vector2 image_size;
};

class FitTest : public ::testing::TestWithParam<FitCase> {
  protected:
    // Sets just the pixel rectangle, which is what the fit is measured from, so no image file is
    // needed.
    std::shared_ptr<engine::Sprite> MakeSprite() const {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->rect = {0, 0, GetParam().width, GetParam().height};
        return sprite;
    }
    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
};

TEST_P(FitTest, TheLargerRelativeSideDecides) {
    engine::GameObject& icon = engine::CreateGameObject("icon");
    icon.AddComponent<engine::SpriteRenderer>(MakeSprite());
    auto& fit_sprite = icon.AddComponent<FitSpriteRender>();
    fit_sprite.size = {100, 100};
    fit_sprite.Fit();
    const float s = GetParam().scale;
    // Comparing exactly works because the scales are powers of two, which floats hold without
    // error.
    EXPECT_EQ(icon.transform().localScale, (engine::Vector3{s, s, s}));

    engine::GameObject& slot = engine::CreateGameObject("slot");
    // Kept by reference while more components are added, and read again after the fit.
    auto& rect = slot.AddComponent<engine::RectTransform>();
    slot.AddComponent<engine::Image>().sprite = MakeSprite();
    auto& fit_image = slot.AddComponent<FitImageRender>();
    fit_image.size = {100, 100};
    fit_image.Fit();
    EXPECT_EQ(rect.sizeDelta, GetParam().image_size);
}

// The last argument turns a case's name into part of the test's name, where GoogleTest accepts
// just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sprites, FitTest,
                         ::testing::Values(FitCase{"wide_shrinks", 200, 100, 0.5f, {50, 50}},
                                           FitCase{"small_grows", 50, 25, 2, {200, 200}},
                                           FitCase{"tall_shrinks", 100, 400, 0.25f, {25, 25}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FitNothingTest, NoSpriteOrAnEmptyOneLeavesTheIconAsItWas) {
    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    engine::GameObject& icon = engine::CreateGameObject("icon");
    auto& renderer = icon.AddComponent<engine::SpriteRenderer>();
    auto& fit = icon.AddComponent<FitSpriteRender>();
    fit.size = {100, 100};
    // There is no sprite at all on this first call.
    fit.Fit();
    // Dividing the box by a side of zero would give an infinite scale.
    renderer.sprite = std::make_shared<engine::Sprite>();  // zero pixels
    fit.Fit();
    // Checks both calls at once: a new object's scale is one, and neither may have changed it.
    EXPECT_EQ(icon.transform().localScale, engine::Vector3::one());
}

}  // namespace
