// What a frame draws again: only the areas where its calls differ from the last frame's, and a
// frame drawn over the last one in those areas equals the same frame drawn whole.
#include "engine/backend/render/draw_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/render/software_canvas.h"
#include "engine/backend/sdl_platform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr int kWidth = 540, kHeight = 960;

SDL_Rect Covering(const std::vector<SDL_Rect>& areas) {
    SDL_Rect all = areas.front();
    for (const SDL_Rect& r : areas) SDL_UnionRect(&all, &r, &all);
    return all;
}

TEST(DrawListTest, AFrameLikeTheLastHasNothingToDrawAndAMovedFillOnlyWhereItWasAndIs) {
    auto frame = [](float x) {
        DrawList list;
        list.Fill({0, 0, kWidth, kHeight}, {20, 30, 40, 255});
        list.Fill({100, 100, 50, 50}, {255, 0, 0, 255});
        list.Fill({x, 400, 20, 20}, {0, 0, 0, 128});
        list.Fill({300, 800, 100, 40}, {0, 255, 0, 255});
        return list;
    };
    std::vector<SDL_Rect> areas;
    frame(10).Differences(frame(10), kWidth, kHeight, areas);
    EXPECT_TRUE(areas.empty());

    frame(40).Differences(frame(10), kWidth, kHeight, areas);
    ASSERT_FALSE(areas.empty());
    const SDL_Rect all = Covering(areas);
    const SDL_Rect before{10, 400, 20, 20}, now{40, 400, 20, 20};
    EXPECT_TRUE(SDL_HasIntersection(&all, &before) && SDL_HasIntersection(&all, &now));
    // The still fills are not drawn again, nor any far from the moved one.
    EXPECT_LE(all.w, 54);
    EXPECT_LE(all.h, 24);
}

TEST(DrawListTest, ACallAddedOrLeftOutMarksItsOwnPlaceOnly) {
    DrawList before, after;
    for (DrawList* list : {&before, &after}) {
        list->Fill({0, 0, kWidth, kHeight}, {20, 30, 40, 255});
        for (int i = 0; i < 40; ++i)
            list->Fill({static_cast<float>(10 * i), 10, 8, 8}, {255, 255, 0, 255});
    }
    after.Fill({200, 600, 10, 10}, {255, 0, 0, 255});
    std::vector<SDL_Rect> areas;
    after.Differences(before, kWidth, kHeight, areas);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_LE(areas[0].w * areas[0].h, 14 * 14);
    before.Differences(after, kWidth, kHeight, areas);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_LE(areas[0].w * areas[0].h, 14 * 14);
}

// A scene of every kind of call: overlapping sprites, a scaled and a flipped one, world and UI
// text, a radial fill, a scroll area's clip and a dimmed backdrop under a framed panel.
class RedrawTest : public ::testing::Test {
  protected:
    RedrawTest() {
        SdlPlatform::Install();
        CreateGameObject("camera").AddComponent<Camera>().backgroundColor = {0.1f, 0.1f, 0.2f, 1};
        sprite_ = AddSprite("hero", {-1, 2, 0}, {1, 1, 1});
        AddSprite("hill", {0, 3, 0}, {6, 2, 1});
        flipped_ = AddSprite("flag", {2, 1, 0}, {-1.5f, 1.5f, 1});
        auto& label = CreateGameObject("number");
        label.transform().localPosition = {0, 5};
        number_ = &label.AddComponent<WorldText>("123");
        number_->fontSize = 0.8f;

        auto& canvas = CreateGameObject("canvas");
        canvas.AddComponent<Canvas>();
        Transform& root = canvas.transform();
        auto& radial = Ui(root, {-3, -2}, {2, 2}).AddComponent<Image>();
        radial.sprite = Solid({1, 0, 0, 1});
        radial.fillMethod = Image::FillMethod::Radial360;
        radial.fillAmount = 0.3f;
        radial_ = &radial;
        GameObject& scroll = Ui(root, {2, -3}, {3, 2});
        GameObject& content = Ui(scroll.transform(), {0, -1}, {3, 4});
        content.AddComponent<Image>().color = {0, 0, 1, 1};
        scroll.AddComponent<ScrollRect>().content = content.GetComponent<RectTransform>();
        content_ = &content;
        auto& dim = Ui(root, {0, 0}, {9, 16}).AddComponent<Image>();
        dim.color = {0, 0, 0, 0.7f};
        dim_ = &dim;
        Ui(root, {0, 0}, {5, 3}).AddComponent<Image>().color = {0.55f, 0.42f, 0.2f, 1};
        Ui(root, {0, 0}, {4.8f, 2.8f}).AddComponent<Image>().color = {0.2f, 0.16f, 0.13f, 1};
        auto& title = Ui(root, {0, 0.5f}, {4, 1}).AddComponent<Text>();
        title.text = "Advertisements";
        title.fontSize = 0.5f;
        title_ = &title;
    }

    // With a clear border, as most sprites have, and a half-clear diagonal.
    std::shared_ptr<engine::Sprite> Solid(Color color) {
        auto pixels = std::make_shared<Bitmap>(16, 16, PackPixel(color.ToBytes()));
        for (int i = 0; i < 16; ++i) {
            pixels->At(i, i) = PackPixel({255, 255, 255, 100});
            for (int edge : {0, 15})
                pixels->At(i, edge) = pixels->At(edge, i) = PackPixel({0, 0, 0, 0});
        }
        return std::make_shared<engine::Sprite>(std::make_shared<Texture>(pixels, "solid"),
                                                engine::Rect{}, Vector2{0.5f, 0.5f}, 16.0f);
    }

    Transform* AddSprite(const char* name, Vector3 at, Vector3 scale) {
        auto& object = CreateGameObject(name);
        object.transform().localPosition = at;
        object.transform().localScale = scale;
        object.AddComponent<SpriteRenderer>(Solid({0.8f, 0.6f, 0.2f, 0.9f}));
        return &object.transform();
    }

    GameObject& Ui(Transform& parent, Vector3 at, Vector2 size) {
        auto& object = CreateGameObject("ui", &parent);
        object.AddComponent<RectTransform>().sizeDelta = size;
        object.transform().localPosition = at;
        return object;
    }

    static Bitmap Whole() {
        SoftwareCanvas fresh(kWidth, kHeight);
        EXPECT_TRUE(fresh.Render());
        return fresh.Pixels();
    }

    World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    Transform* sprite_ = nullptr;
    Transform* flipped_ = nullptr;
    WorldText* number_ = nullptr;
    Image* radial_ = nullptr;
    Image* dim_ = nullptr;
    GameObject* content_ = nullptr;
    Text* title_ = nullptr;
};

TEST_F(RedrawTest, EachFrameDrawnOverTheLastEqualsTheSameFrameDrawnWhole) {
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"a sprite moves under the backdrop",
         [&] {
             sprite_->localPosition = {-0.5f, 2.3f, 0};
         }},
        {"a flipped sprite grows",
         [&] {
             flipped_->localScale = {-1.9f, 1.7f, 1};
         }},
        {"a number pops",
         [&] {
             number_->transform().localScale = {1.3f, 1.3f, 1};
         }},
        {"a number changes", [&] { number_->text = "124"; }},
        {"the radial fills", [&] { radial_->fillAmount = 0.6f; }},
        {"the scroll area scrolls",
         [&] {
             content_->transform().localPosition = {0, -0.4f, 0};
         }},
        {"the title changes", [&] { title_->text = "Settings"; }},
        {"the backdrop goes", [&] { dim_->enabled = false; }},
        {"the backdrop comes back", [&] { dim_->enabled = true; }},
        {"a sprite goes", [&] { sprite_->gameObject().SetActive(false); }},
    };
    world.Tick(1.0f / 60);
    SoftwareCanvas kept(kWidth, kHeight);
    ASSERT_TRUE(kept.Render());
    for (const auto& [what, change] : changes) {
        change();
        world.Tick(1.0f / 60);
        ASSERT_TRUE(kept.Render());
        EXPECT_TRUE(kept.Pixels().rgba == Whole().rgba) << what;
    }
}

}  // namespace
}  // namespace engine
