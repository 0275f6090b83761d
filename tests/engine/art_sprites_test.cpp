// Sprites made from pixel-art files: one per frame, in file order, and faults that name the file.
#include "engine/render/art_sprites.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The file lists walk_1 before walk_0, so a result sorted by name would fail. The picture is 4 by
// 1 pixels at 4 pixels per unit, which makes 1 by 0.25 units.
TEST(ArtSprites, EveryFrameIsACentredSpriteAtTheFilesScale) {
    const Result<ArtSprites> made = MakeArtSprites(
        "pixels_per_unit 4\n"
        "k = #1b1b24\n"
        ". = transparent\n"
        "frame walk_1\n"
        "k..k\n"
        "frame walk_0\n"
        ".kk.\n",
        "walker.art");
    ASSERT_EQ(made.error, "");
    const ArtSprites& art = *made.value;
    ASSERT_EQ(art.frames.size(), 2u);
    EXPECT_EQ(art.frames[0].first, "walk_1");
    EXPECT_EQ(art.frames[1].first, "walk_0");
    const auto sprite = art.Frame("walk_0");
    ASSERT_TRUE(sprite);
    // Compares pointers: Frame hands out the stored sprite itself, not a copy.
    EXPECT_EQ(sprite, art.frames[1].second);
    EXPECT_EQ(sprite->name, "walk_0");
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 4);
    EXPECT_FLOAT_EQ(sprite->pivot.x, 0.5f);
    EXPECT_FLOAT_EQ(sprite->pivot.y, 0.5f);
    EXPECT_FLOAT_EQ(sprite->worldSize().x, 1);
    EXPECT_FLOAT_EQ(sprite->worldSize().y, 0.25f);
    EXPECT_EQ(art.Frame("run_0"), nullptr);
}

TEST(ArtSprites, ABadOrMissingFileIsAnErrorNamingIt) {
    // The row uses k and q, but no palette line defines them.
    const Result<ArtSprites> bad = MakeArtSprites("frame a\nkq\n", "broken.art");
    EXPECT_FALSE(bad.value);
    // Finding the text at position 0 means that the message starts with the file's name.
    EXPECT_EQ(bad.error.rfind("broken.art:", 0), 0u) << bad.error;

    const Result<ArtSprites> missing = LoadArtSprites("no/such/ghost.art");
    EXPECT_FALSE(missing.value);
    // The message carries the file name without its folders.
    EXPECT_EQ(missing.error, "ghost.art: cannot read the file");
}

}  // namespace
}  // namespace engine
