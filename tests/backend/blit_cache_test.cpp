// The software renderer's ready-scaled copies keep only the part of a sprite that shows.
#include "engine/backend/render/blit_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Asks a BlitCache for an 8 × 8 texture at twice its size and checks which part of the 16 × 16
// window the resulting blit keeps. The fixture owns a software renderer over a small surface, and
// builds the textures and the matching keys. Each test makes its own local cache, which is gone
// before the fixture destroys the renderer it was given.
class BlitCacheTest : public ::testing::Test {
  protected:
    BlitCacheTest() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ~BlitCacheTest() override {
        // The renderer draws into the surface, so it goes first.
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    // 8 × 8, clear but for the pixels from (x0, y0) to (x1, y1).
    static std::shared_ptr<Texture> Patch(int x0, int y0, int x1, int y1) {
        auto pixels = std::make_shared<Bitmap>(8, 8, PackPixel({0, 0, 0, 0}));
        // Both ends are included, so an end before its start sets no pixel at all.
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) pixels->At(x, y) = PackPixel({200, 100, 50, 255});
        return std::make_shared<Texture>(pixels, "patch");
    }

    static BlitKey TwiceTheSize(const Texture& texture) {
        return {.texture_id = texture.GetInstanceID(),
                .source_w = 8,
                .source_h = 8,
                .width = 16,
                .height = 16,
                .window_w = 16,
                .window_h = 16};
    }

    World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(BlitCacheTest, AWindowKeepsOnlyItsShownPixels) {
    BlitCache cache(renderer_);
    // Columns 2 to 4 and rows 3 to 6, doubled, begin at (4, 6) and measure 3 × 2 = 6 by 4 × 2 = 8.
    const auto texture = Patch(2, 3, 4, 6);
    const Blit* blit = cache.Get(texture, TwiceTheSize(*texture));
    ASSERT_NE(blit, nullptr);
    ASSERT_NE(blit->texture, nullptr);
    EXPECT_FALSE(blit->blank);
    EXPECT_FALSE(blit->opaque);
    EXPECT_EQ(blit->shown.x, 4);
    EXPECT_EQ(blit->shown.y, 6);
    EXPECT_EQ(blit->shown.w, 6);
    EXPECT_EQ(blit->shown.h, 8);
    int width = 0, height = 0;
    // The texture itself must be cut to the shown part, not merely drawn from a 16 × 16 one.
    SDL_QueryTexture(blit->texture, nullptr, nullptr, &width, &height);
    EXPECT_EQ(width, 6);
    EXPECT_EQ(height, 8);
}

TEST_F(BlitCacheTest, AWholeAndAClearWindow) {
    BlitCache cache(renderer_);
    const auto solid = Patch(0, 0, 7, 7);
    const Blit* whole = cache.Get(solid, TwiceTheSize(*solid));
    ASSERT_NE(whole, nullptr);
    EXPECT_TRUE(whole->opaque);
    EXPECT_EQ(whole->shown.w, 16);
    EXPECT_EQ(whole->shown.h, 16);

    const auto clear = Patch(1, 1, 0, 0);  // no pixel set
    const Blit* blank = cache.Get(clear, TwiceTheSize(*clear));
    ASSERT_NE(blank, nullptr);
    EXPECT_TRUE(blank->blank);
    EXPECT_EQ(blank->texture, nullptr);
}

}  // namespace
}  // namespace engine
