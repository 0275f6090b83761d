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

// Checks the partial redraw at three levels. The first tests compare two DrawLists and bound the
// areas reported as different. CallTest then plays the same steps straight through SDL and through
// a DrawList on one small surface, and expects equal pixels. RedrawTest changes a whole scene step
// by step, and compares a canvas kept from frame to frame with a new one that has no earlier frame
// to build on.
constexpr int kWidth = 540, kHeight = 960;

// The smallest rectangle round all the areas. It starts from the first one, so the list must not
// be empty; the caller asserts that beforehand.
SDL_Rect Covering(const std::vector<SDL_Rect>& areas) {
    SDL_Rect all = areas.front();
    for (const SDL_Rect& r : areas) SDL_UnionRect(&all, &r, &all);
    return all;
}

TEST(DrawListTest, AFrameLikeTheLastHasNothingToDrawAndAMovedFillOnlyWhereItWasAndIs) {
    // Builds the same four calls each time; only the third fill's left edge depends on `x`.
    auto frame = [](float x) {
        DrawList list;
        list.Fill({0, 0, kWidth, kHeight}, {20, 30, 40, 255});
        list.Fill({100, 100, 50, 50}, {255, 0, 0, 255});
        list.Fill({x, 400, 20, 20}, {0, 0, 0, 128});
        list.Fill({300, 800, 100, 40}, {0, 255, 0, 255});
        return list;
    };
    std::vector<SDL_Rect> areas;
    // The newer frame is asked, and the older one is passed in. Two lists built separately from
    // equal calls must count as equal.
    frame(10).Differences(frame(10), kWidth, kHeight, areas);
    EXPECT_TRUE(areas.empty());

    frame(40).Differences(frame(10), kWidth, kHeight, areas);
    ASSERT_FALSE(areas.empty());
    // The fill went from x = 10 to x = 40 and is 20 wide, so its old and new places together span
    // 10 to 60: 50 by 20 pixels. The limits of 54 and 24 leave a margin of two pixels on each
    // side.
    const SDL_Rect all = Covering(areas);
    const SDL_Rect before{10, 400, 20, 20}, now{40, 400, 20, 20};
    EXPECT_TRUE(SDL_HasIntersection(&all, &before) && SDL_HasIntersection(&all, &now));
    // The still fills are not drawn again, nor any far from the moved one.
    EXPECT_LE(all.w, 54);
    EXPECT_LE(all.h, 24);
}

TEST(DrawListTest, ACallAddedOrLeftOutMarksItsOwnPlaceOnly) {
    DrawList before, after;
    // Both lists get the same backdrop and row of 40 small fills, so the one call added below is
    // their whole difference.
    for (DrawList* list : {&before, &after}) {
        list->Fill({0, 0, kWidth, kHeight}, {20, 30, 40, 255});
        for (int i = 0; i < 40; ++i)
            list->Fill({static_cast<float>(10 * i), 10, 8, 8}, {255, 255, 0, 255});
    }
    // A 10 × 10 fill with two pixels of margin on each side gives the 14 × 14 limit used below.
    after.Fill({200, 600, 10, 10}, {255, 0, 0, 255});
    std::vector<SDL_Rect> areas;
    after.Differences(before, kWidth, kHeight, areas);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_LE(areas[0].w * areas[0].h, 14 * 14);
    // The other way round the call has vanished, and its place must still be drawn again to remove
    // it from the picture. `areas` still holds the earlier result here, so a size of 1 also shows
    // that the old content is replaced, not added to.
    before.Differences(after, kWidth, kHeight, areas);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_LE(areas[0].w * areas[0].h, 14 * 14);
}

// The calls of a frame drawn one after another, as SDL is given them without a list.
class CallTest : public ::testing::TestWithParam<SDL_PixelFormatEnum> {
  protected:
    static constexpr int kSide = 64;

    // One recorded call. `rect` is the target of a fill or a copy, and for a clip the clip area
    // itself, where a width of 0 means no clip. `color` matters to fills only; the texture, blend,
    // source and flip matter to copies only.
    struct Step {
        enum { Fill, Copy, Clip } op = Fill;
        SDL_FRect rect{};
        Color32 color{};
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_Rect source{};
        SDL_RendererFlip flip = SDL_FLIP_NONE;
    };

    CallTest() {
        // The parameter sets the format of the surface drawn into; the pattern below stays ARGB
        // whatever it is.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, GetParam());
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        // Half clear at the top left, opaque elsewhere, in stripes of colour.
        SDL_Surface* pattern =
            SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* pixels = static_cast<uint32_t*>(pattern->pixels);
        // Red grows with x and green with y, so a shifted or flipped copy shows up as different
        // pixels. For example (3, 2) becomes 0x60302040 and (10, 5) becomes 0xFFA05040. Indexing
        // by y * 16 relies on rows without padding, which 16 pixels of four bytes have.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                pixels[y * 16 + x] = (x + y < 12 ? 0x60000000u : 0xFF000000u) |
                                     static_cast<uint32_t>(x * 16) << 16 | (y * 16) << 8 | 0x40;
        texture_ = StampNewTexture(SDL_CreateTextureFromSurface(renderer_, pattern));
        // The texture has its own copy of the pixels by now.
        SDL_FreeSurface(pattern);
    }
    ~CallTest() override {
        // Destroying a renderer also frees its textures, so the texture has to go before it.
        SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    // Copies the surface out, so that the next drawing cannot change a result already taken. Both
    // formats tested use four bytes a pixel, which lets the rows be read as one run of 64 × 64
    // values.
    std::vector<uint32_t> Pixels() const {
        const auto* p = static_cast<const uint32_t*>(surface_->pixels);
        return {p, p + kSide * kSide};
    }

    // Both ways of drawing share one surface. Without this the second picture would be blended
    // over the first.
    void Clear() {
        SDL_SetRenderDrawColor(renderer_, 1, 2, 3, 255);
        SDL_RenderClear(renderer_);
    }

    std::vector<uint32_t> DrawnOneByOne(const std::vector<Step>& steps) {
        Clear();
        for (const Step& step : steps) {
            switch (step.op) {
                case Step::Fill:
                    // A fully opaque fill replaces what is there; any other alpha has to be
                    // blended with it.
                    SDL_SetRenderDrawBlendMode(
                        renderer_, step.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(renderer_, step.color.r, step.color.g, step.color.b,
                                           step.color.a);
                    SDL_RenderFillRectF(renderer_, &step.rect);
                    break;
                case Step::Copy:
                    SDL_SetTextureBlendMode(step.texture, step.blend);
                    // The angle is 0 throughout; this variant is called for its flip.
                    SDL_RenderCopyExF(renderer_, step.texture, &step.source, &step.rect, 0, nullptr,
                                      step.flip);
                    break;
                case Step::Clip: {
                    const SDL_Rect clip{
                        static_cast<int>(step.rect.x), static_cast<int>(step.rect.y),
                        static_cast<int>(step.rect.w), static_cast<int>(step.rect.h)};
                    // `Clip({})` has width 0 and so lifts the clip.
                    SDL_RenderSetClipRect(renderer_, clip.w > 0 ? &clip : nullptr);
                    break;
                }
            }
        }
        // The clip stays set on the renderer, so a frame that ends clipped would otherwise cut the
        // next one.
        SDL_RenderSetClipRect(renderer_, nullptr);
        // SDL may hold calls back in a queue. Presenting carries them out, so the surface is
        // complete before it is read.
        SDL_RenderPresent(renderer_);
        return Pixels();
    }

    // Records the same steps first and draws them in one go afterwards, which gives the list the
    // chance to see what later calls hide.
    std::vector<uint32_t> DrawnFromTheList(const std::vector<Step>& steps) {
        DrawList list;
        for (const Step& step : steps) {
            switch (step.op) {
                case Step::Fill:
                    list.Fill(step.rect, step.color);
                    break;
                case Step::Copy:
                    // The copies of a frame share one texture, so a later step overwrites the
                    // blend mode of an earlier one before anything is drawn. The pictures can
                    // match only if each copy is drawn with the mode it was recorded with.
                    SDL_SetTextureBlendMode(step.texture, step.blend);
                    list.Copy(step.texture, &step.source, step.rect, step.flip);
                    break;
                case Step::Clip: {
                    const SDL_Rect clip{
                        static_cast<int>(step.rect.x), static_cast<int>(step.rect.y),
                        static_cast<int>(step.rect.w), static_cast<int>(step.rect.h)};
                    list.Clip(clip.w > 0 ? &clip : nullptr);
                    break;
                }
            }
        }
        Clear();
        list.Draw(renderer_);
        SDL_RenderPresent(renderer_);
        return Pixels();
    }

    Step Fill(SDL_FRect rect, Color32 color) {
        return {.op = Step::Fill, .rect = rect, .color = color};
    }
    // By default the whole 16 × 16 pattern is copied; a `rect` of another size scales it.
    Step Copy(SDL_FRect rect, SDL_BlendMode blend, SDL_Rect source = {0, 0, 16, 16},
              SDL_RendererFlip flip = SDL_FLIP_NONE) {
        return {.op = Step::Copy,
                .rect = rect,
                .texture = texture_,
                .blend = blend,
                .source = source,
                .flip = flip};
    }
    Step Clip(SDL_FRect rect) { return {.op = Step::Clip, .rect = rect}; }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

// Calls under opaque ones are left out, or cut round them: the picture must not change by it.
TEST_P(CallTest, CallsUnderOpaqueOnesLeftOutDrawTheSamePicture) {
    const Color32 red{200, 30, 30, 255}, dim{0, 0, 0, 150}, face{60, 50, 40, 255};
    const SDL_BlendMode blend = SDL_BLENDMODE_BLEND, none = SDL_BLENDMODE_NONE;
    // Each entry is one frame and the name printed if it fails. In the first, the face covers x 10
    // to 54 and y 10 to 46, while the copy covers 3 to 19 and 5 to 21. Its lower right part is
    // hidden, but the rest still shows through the dimming and must survive.
    const std::vector<std::pair<std::string, std::vector<Step>>> frames = {
        {"a backdrop, a frame and its face",
         {Fill({0, 0, 64, 64}, red), Copy({3, 5, 16, 16}, blend), Fill({0, 0, 64, 64}, dim),
          Fill({8, 8, 48, 40}, {150, 120, 60, 255}), Fill({10, 10, 44, 36}, face)}},
        {"fractional fills and copies under an opaque one",
         {Fill({0.5f, 0.5f, 63, 63}, red), Copy({4.5f, 6.25f, 16, 16}, blend),
          Fill({2.7f, 3.2f, 30.6f, 20.1f}, dim), Fill({4, 4, 20, 20}, face)}},
        {"an opaque copy over blended ones",
         {Fill({0, 0, 64, 64}, red), Copy({10, 10, 16, 16}, blend), Copy({12, 12, 16, 16}, none),
          Copy({20, 20, 16, 16}, blend)}},
        {"an opaque copy at a fraction hides nothing",
         {Fill({0, 0, 64, 64}, red), Copy({10, 10, 16, 16}, blend),
          Copy({9.5f, 9.5f, 16, 16}, none)}},
        {"scaled and flipped copies partly under an opaque fill",
         {Fill({0, 0, 64, 64}, red), Copy({5, 5, 40, 30}, blend),
          Copy({20, 10, 16, 16}, blend, {0, 0, 16, 16}, SDL_FLIP_HORIZONTAL),
          Fill({0, 0, 30, 64}, face)}},
        {"a scaled copy wholly under an opaque fill",
         {Fill({0, 0, 64, 64}, red), Copy({5, 5, 30, 30}, blend), Fill({0, 0, 40, 40}, face)}},
        {"clipped calls, and an opaque fill cut by its clip",
         {Fill({0, 0, 64, 64}, red), Copy({2, 2, 16, 16}, blend), Clip({0, 0, 12, 64}),
          Fill({0, 0, 64, 64}, face), Clip({}), Copy({30, 30, 16, 16}, blend), Clip({30, 30, 8, 8}),
          Fill({0, 0, 64, 64}, face), Clip({}), Fill({40, 0, 4, 64}, dim)}},
        {"many opaque fills over one call",
         [&] {
             std::vector<Step> steps{Fill({0, 0, 64, 64}, red), Fill({0, 0, 64, 64}, dim)};
             // Each fill is 3 × 3 and lies 5 right and 4 down from the one before, so the twelve
             // never touch and leave twelve separate holes in the calls below. The last, at (55,
             // 44), is still inside the surface.
             for (int i = 0; i < 12; ++i)
                 steps.push_back(
                     Fill({static_cast<float>(5 * i), static_cast<float>(4 * i), 3, 3}, face));
             return steps;
         }()},
        {"a part of a copy's source, opaque",
         {Fill({0, 0, 64, 64}, red), Copy({5, 5, 16, 16}, blend),
          Copy({6, 6, 8, 4}, none, {8, 12, 8, 4})}},
    };
    // Either side may be drawn first, since both clear the surface. Comparing inside EXPECT_TRUE
    // keeps thousands of pixel values out of a failure message.
    for (const auto& [what, steps] : frames)
        EXPECT_TRUE(DrawnFromTheList(steps) == DrawnOneByOne(steps)) << what;
}

// Both the headless frames' format and the window's on an X server of 24 bits.
INSTANTIATE_TEST_SUITE_P(Formats, CallTest,
                         ::testing::Values(SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888));

// A scene of every kind of call: overlapping sprites, a scaled and a flipped one, world and UI
// text, a radial fill, a scroll area's clip and a dimmed backdrop under a framed panel.
class RedrawTest : public ::testing::Test {
  protected:
    RedrawTest() {
        SdlPlatform::Install();
        CreateGameObject("camera").AddComponent<Camera>().backgroundColor = {0.1f, 0.1f, 0.2f, 1};
        sprite_ = AddSprite("hero", {-1, 2, 0}, {1, 1, 1});
        AddSprite("hill", {0, 3, 0}, {6, 2, 1});
        // The negative x scale mirrors the sprite.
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
        // A partly filled circle, so that a later change of the amount alters the picture.
        radial.fillAmount = 0.3f;
        radial_ = &radial;
        GameObject& scroll = Ui(root, {2, -3}, {3, 2});
        // The content is 4 high in an area 2 high, so it reaches outside and only the clip holds
        // it in.
        GameObject& content = Ui(scroll.transform(), {0, -1}, {3, 4});
        content.AddComponent<Image>().color = {0, 0, 1, 1};
        scroll.AddComponent<ScrollRect>().content = content.GetComponent<RectTransform>();
        content_ = &content;
        auto& dim = Ui(root, {0, 0}, {9, 16}).AddComponent<Image>();
        // Not opaque: the sprites and the scroll area below stay visible through it, so changes
        // under it must still be drawn.
        dim.color = {0, 0, 0, 0.7f};
        dim_ = &dim;
        Ui(root, {0, 0}, {5, 3}).AddComponent<Image>().color = {0.55f, 0.42f, 0.2f, 1};
        // This is 0.2 smaller each way than the opaque panel before it, which leaves a frame of
        // 0.1 on every side.
        Ui(root, {0, 0}, {4.8f, 2.8f}).AddComponent<Image>().color = {0.2f, 0.16f, 0.13f, 1};
        auto& title = Ui(root, {0, 0.5f}, {4, 1}).AddComponent<Text>();
        title.text = "Advertisements";
        title.fontSize = 0.5f;
        title_ = &title;
    }

    // With a clear border, as most sprites have, and a half-clear diagonal.
    std::shared_ptr<engine::Sprite> Solid(Color color) {
        auto pixels = std::make_shared<Bitmap>(16, 16, PackPixel(color.ToBytes()));
        // The diagonal is set before the edges are cleared, so its two ends, at (0, 0) and (15,
        // 15), finish clear and only 1 to 14 stay half clear.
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
        // With an alpha of 0.9 even the body of a sprite is blended, so what lies behind it
        // affects the picture.
        object.AddComponent<SpriteRenderer>(Solid({0.8f, 0.6f, 0.2f, 0.9f}));
        return &object.transform();
    }

    GameObject& Ui(Transform& parent, Vector3 at, Vector2 size) {
        auto& object = CreateGameObject("ui", &parent);
        object.AddComponent<RectTransform>().sizeDelta = size;
        object.transform().localPosition = at;
        return object;
    }

    // The reference picture. A new canvas has no last frame to draw over, and using a separate one
    // leaves the kept canvas's memory of its own last frame alone.
    static Bitmap Whole() {
        SoftwareCanvas fresh(kWidth, kHeight);
        EXPECT_TRUE(fresh.Render());
        return fresh.Pixels();
    }

    // As a member it is built before the constructor's body, which creates the scene's objects.
    World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    // These point into the scene so that tests can change it; the fixture does not delete them.
    Transform* sprite_ = nullptr;
    Transform* flipped_ = nullptr;
    WorldText* number_ = nullptr;
    Image* radial_ = nullptr;
    Image* dim_ = nullptr;
    GameObject* content_ = nullptr;
    Text* title_ = nullptr;
};

TEST_F(RedrawTest, EachFrameDrawnOverTheLastEqualsTheSameFrameDrawnWhole) {
    // The changes add up: the number that changes its text is still enlarged from the step before,
    // and the sprite that goes does so from the place it was moved to. Starting with no change
    // covers a frame with nothing to draw.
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
    // The first frame, which the later ones are drawn over.
    ASSERT_TRUE(kept.Render());
    for (const auto& [what, change] : changes) {
        change();
        world.Tick(1.0f / 60);
        // One render for each change, so every picture builds on the one just compared and an
        // error left behind would carry on into later steps.
        ASSERT_TRUE(kept.Render());
        // No tick comes between the two renders, so both show the same state of the world.
        EXPECT_TRUE(kept.Pixels().rgba == Whole().rgba) << what;
    }
}

// After a while without change the bottom of the picture is drawn once into a layer, which the
// changed areas copy: the picture must be the one drawn whole, while the layer lasts, after a
// change above it, and after a change in it.
TEST_F(RedrawTest, AStillBottomKeptInALayerDrawsTheSamePicture) {
    SoftwareCanvas kept(kWidth, kHeight);
    // Lets frames pass with nothing changed. They are rendered as well as ticked, since the canvas
    // can notice stillness only in frames it draws. A failed assertion leaves this lambda, not the
    // test.
    auto still = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            world.Tick(1.0f / 60);
            ASSERT_TRUE(kept.Render());
        }
    };
    // Each change above the calls kept still since the last change below them draws over the
    // layer; each below them drops it.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"still", [] {}},
        {"the title changes", [&] { title_->text = "Settings"; }},
        {"still again", [&] { still(40); }},
        {"the title changes back", [&] { title_->text = "Advertisements"; }},
        {"the scroll area scrolls under the backdrop",
         [&] {
             // The content is drawn before the backdrop, so this alters the lower part of the
             // picture, while the title above is drawn last.
             content_->transform().localPosition = {0, -0.4f, 0};
         }},
        {"still again", [&] { still(40); }},
        {"the backdrop goes", [&] { dim_->enabled = false; }},
        {"the title changes", [&] { title_->text = "Settings"; }},
        {"the backdrop comes back", [&] { dim_->enabled = true; }},
        {"the bottom sprite moves",
         [&] {
             // The sprite belongs to the calls at the very bottom, and by now the backdrop is back
             // over it.
             sprite_->localPosition = {-0.5f, 2.3f, 0};
         }},
        {"still once more", [&] { still(40); }},
        {"a number pops",
         [&] {
             number_->transform().localScale = {1.3f, 1.3f, 1};
         }},
        {"a sprite goes", [&] { sprite_->gameObject().SetActive(false); }},
    };
    // Forty frames, two thirds of a second at this tick, are the still time before the first
    // comparison.
    still(40);
    for (const auto& [what, change] : changes) {
        // A "still" entry renders its forty frames in here, so the comparison below is made on the
        // forty-first; the other entries are compared on the first frame after their change.
        change();
        world.Tick(1.0f / 60);
        ASSERT_TRUE(kept.Render());
        EXPECT_TRUE(kept.Pixels().rgba == Whole().rgba) << what;
    }
}

}  // namespace
}  // namespace engine
