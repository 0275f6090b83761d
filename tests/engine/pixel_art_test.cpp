// Tests of the pixel art reader, nearest scaling and the paint helpers.
// Pixels are compared as bytes, so a wrong channel order shows up at once.
#include "engine/render/pixel_art.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/paint.h"

namespace engine {
namespace {

// The tests give short texts to ParsePixelArt and check the palette, the frames or the exact error
// message, then scale and paint small bitmaps and check single pixels. A new Bitmap starts out all
// zero, which equals this colour, so it also stands for "not painted" in the expectations. The
// paint tests pick pixels just inside and just outside a shape, where a wrong rounding or a
// missing clip would show.
constexpr Color32 kClear{0, 0, 0, 0};
constexpr Color32 kInk{0x1b, 0x1b, 0x24, 255};
// The alpha is not 255, so the test also covers palette entries with eight hex digits.
constexpr Color32 kSkin{0xf2, 0xc9, 0xa0, 0x80};

Color32 Pixel(const Bitmap& image, int x, int y) {
    return UnpackPixel(image.At(x, y));
}

TEST(PixelArt, ReadsPaletteFramesAndScale) {
    // The text mixes what the reader must accept: a carriage return, a palette entry without
    // spaces, capital hex digits, a blank line, and a row with blanks around it that still counts
    // as three columns.
    const std::string text =
        "# a tiny walker\r\n"
        "pixels_per_unit 8\n"
        "k = #1b1b24\n"
        ". = transparent\n"
        "s=#F2C9A080\n"
        "\n"
        "frame walk_0\n"
        "  .k.  \n"
        "ksk\n"
        "frame walk_1\n"
        "k.k\n"
        "...\n";
    const PixelArtResult result = ParsePixelArt(text, "walker.art");
    ASSERT_TRUE(result.value) << result.error;
    const PixelArt& art = *result.value;
    EXPECT_EQ(art.pixels_per_unit, 8);
    ASSERT_EQ(art.frames.size(), 2u);
    EXPECT_EQ(art.frames[0].first, "walk_0");
    EXPECT_EQ(art.frames[1].first, "walk_1");
    const Bitmap& first = art.frames[0].second;
    // The size checks stop the test on failure, because the pixel reads below would otherwise go
    // outside the image.
    ASSERT_EQ(first.width, 3);
    ASSERT_EQ(first.height, 2);
    EXPECT_EQ(Pixel(first, 0, 0), kClear);
    EXPECT_EQ(Pixel(first, 1, 0), kInk);
    EXPECT_EQ(Pixel(first, 1, 1), kSkin);
    ASSERT_NE(art.Frame("walk_1"), nullptr);
    EXPECT_EQ(Pixel(*art.Frame("walk_1"), 2, 0), kInk);
    EXPECT_EQ(art.Frame("run"), nullptr);
}

TEST(PixelArt, RowsWithoutFrameFormOneDefaultFrame) {
    const PixelArtResult result = ParsePixelArt("k = #1b1b24\nkk\n", "dot.art");
    ASSERT_TRUE(result.value) << result.error;
    ASSERT_EQ(result.value->frames.size(), 1u);
    EXPECT_EQ(result.value->frames[0].first, "default");
    EXPECT_EQ(result.value->pixels_per_unit, PixelArt::kDefaultPixelsPerUnit);
}

TEST(PixelArt, ErrorsNameFileAndLine) {
    const std::string palette = "k = #000000\n. = transparent\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {palette + "k.\n..\n.k.\n", "hero.art:5: row 3 has 3 columns, expected 2"},
        {palette + "frame a\nkk\nframe b\nkkk\n", "hero.art:6: row 1 has 3 columns, expected 2"},
        {palette + "kk\nkq\n", "hero.art:4: unknown colour 'q' in column 2"},
        {palette + "k k\n", "hero.art:3: unknown colour ' ' in column 2"},
        {"k = #12345\n", "hero.art:1: bad palette entry 'k = #12345'"},
        {"k = red\n", "hero.art:1: bad palette entry 'k = red'"},
        {"= = #000000\n", "hero.art:1: bad palette entry '= = #000000'"},
        {palette + "k = #FFFFFF\n", "hero.art:3: colour 'k' defined twice"},
        {palette + "frame a\nk\nk\nframe b\nk\n", "hero.art:6: frame 'b' has 1 rows, expected 2"},
        {palette + "frame a\nframe b\nk\n", "hero.art:3: frame 'a' has no rows"},
        {palette + "frame a\nk\nframe a\nk\n", "hero.art:5: frame 'a' defined twice"},
        {palette + "frame two words\n", "hero.art:3: bad frame name 'two words'"},
        {"pixels_per_unit 0\n", "hero.art:1: bad pixels_per_unit '0'"},
        {"pixels_per_unit 1x\n", "hero.art:1: bad pixels_per_unit '1x'"},
        {palette + "# only a comment\n", "hero.art:3: no pixel rows"},
        {"", "hero.art:1: no pixel rows"},
    };
    for (const auto& [text, error] : cases) {
        const PixelArtResult result = ParsePixelArt(text, "hero.art");
        EXPECT_FALSE(result.value) << text;
        EXPECT_EQ(result.error, error) << text;
    }
}

TEST(PixelArt, AnyCutOfAFileGivesArtOrAnError) {
    const std::string text = "pixels_per_unit 4\nk = #102030\n. = transparent\nframe a\nk.\n.k\n";
    for (size_t length = 0; length <= text.size(); ++length) {
        const PixelArtResult result = ParsePixelArt(text.substr(0, length), "cut.art");
        // Exactly one of the two must be present: art without an error, or an error without art.
        // The loop runs from the empty text to the whole one.
        EXPECT_NE(result.value.has_value(), !result.error.empty()) << length;
    }
    std::string noise;
    // The multiplier is odd, so the sequence goes through all 256 byte values, zero included, and
    // is the same in every run.
    for (int i = 0; i < 2000; ++i) noise += static_cast<char>((i * 7919) % 256);
    EXPECT_FALSE(ParsePixelArt(noise, "noise.art").value);
}

TEST(PixelArt, ScaleNearestRepeatsEachPixel) {
    Bitmap image(2, 1);
    image.At(1, 0) = PackPixel(kInk);
    const Bitmap scaled = ScaleNearest(image, 3);
    ASSERT_EQ(scaled.width, 6);
    ASSERT_EQ(scaled.height, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 6; ++x) EXPECT_EQ(Pixel(scaled, x, y), x < 3 ? kClear : kInk);
    }
    // A factor of 0 gives back the image unchanged rather than an empty one.
    EXPECT_EQ(ScaleNearest(image, 0), image);
    // Half the largest side leaves room for a factor of 2, so the huge factor is cut down to that
    // instead of overflowing the width.
    const Bitmap wide(Bitmap::kMaxSide / 2, 1);
    EXPECT_EQ(ScaleNearest(wide, 1 << 30).width, Bitmap::kMaxSide);
}

TEST(Paint, BlendIsSourceOver) {
    const uint32_t blue = PackPixel({0, 0, 255, 255});
    EXPECT_EQ(UnpackPixel(Blend(blue, {1, 0, 0, 0.5f})), (Color32{128, 0, 128, 255}));
    // Over a clear pixel the red stays at 255 and only the alpha is halved; mixing in the clear
    // pixel's black would darken it.
    EXPECT_EQ(UnpackPixel(Blend(PackPixel(kClear), {1, 0, 0, 0.5f})), (Color32{255, 0, 0, 128}));
    // The last argument scales the coverage, so 0 leaves the pixel as it was even under an opaque
    // colour.
    EXPECT_EQ(UnpackPixel(Blend(blue, {1, 0, 0, 1}, 0)), (Color32{0, 0, 255, 255}));
}

TEST(Paint, FillRectClipsToTheImage) {
    Bitmap image(4, 4);
    // Starting at -1 with width 3 covers columns -1 to 1, of which 0 and 1 exist. The height of
    // 100 is cut to rows 2 and 3.
    FillRect(image, -1, 2, 3, 100, {1, 1, 1, 1});
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(Pixel(image, x, y).a, (x < 2 && y >= 2) ? 255 : 0) << x << "," << y;
        }
    }
}

TEST(Paint, FillCircleCoversPixelCentresInside) {
    Bitmap hard(8, 8);
    FillCircle(hard, 4, 4, 2, {1, 1, 1, 1});
    EXPECT_EQ(Pixel(hard, 3, 3).a, 255);
    // Its centre 4.5,2.5 lies about 1.58 from the middle, inside the radius of 2.
    EXPECT_EQ(Pixel(hard, 4, 2).a, 255);
    EXPECT_EQ(Pixel(hard, 2, 2).a, 0);  // centre 2.5,2.5 lies 2.12 away
    EXPECT_EQ(Pixel(hard, 6, 4).a, 0);

    Bitmap smooth(8, 8);
    FillCircle(smooth, 4, 4, 2, {1, 1, 1, 1}, Edge::Smooth);
    // The same pixel that the hard edge leaves out is only 0.12 beyond the radius, so smoothing
    // covers it in part.
    const int edge = Pixel(smooth, 2, 2).a;
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);
    EXPECT_EQ(Pixel(smooth, 3, 3).a, 255);
}

TEST(Paint, FillRoundedRectCutsTheCorners) {
    Bitmap image(10, 6);
    FillRoundedRect(image, 0, 0, 10, 6, 3, {1, 1, 1, 1});
    // The centre 0.5,0.5 lies about 3.54 from the corner circle's middle at 3,3, beyond the radius
    // of 3. Pixel 0,3 is only about 2.55 away and gets filled.
    EXPECT_EQ(Pixel(image, 0, 0).a, 0);
    EXPECT_EQ(Pixel(image, 9, 5).a, 0);
    EXPECT_EQ(Pixel(image, 5, 0).a, 255);
    EXPECT_EQ(Pixel(image, 0, 3).a, 255);
}

TEST(Paint, BadShapesDrawNothingAndDoNotCrash) {
    Bitmap image(4, 4);
    FillCircle(image, NAN, 1, 2, {1, 1, 1, 1});
    FillCircle(image, 1, 1, INFINITY, {1, 1, 1, 1});
    FillRoundedRect(image, 0, 0, -5, 4, 1, {1, 1, 1, 1});
    // A negative height makes the rectangle empty, and 2 + 2147483647 does not fit in an int.
    FillRect(image, 2, 2, 2147483647, -3, {1, 1, 1, 1});
    EXPECT_EQ(image, Bitmap(4, 4));
    // A huge but finite radius is a valid circle and must fill the image, unlike the infinite one
    // above.
    FillCircle(image, 2, 2, 1e30f, {1, 1, 1, 1});
    EXPECT_EQ(Pixel(image, 0, 0).a, 255);
}

TEST(Paint, OutlineSurroundsOpaquePixelsOnTheirSides) {
    Bitmap image(3, 3);
    image.At(1, 1) = PackPixel(kInk);
    DrawOutline(image, {1, 0, 0, 1});
    const Color32 red{255, 0, 0, 255};
    // The corners stay clear because only the four direct neighbours count. It also shows that
    // freshly drawn outline pixels do not grow an outline of their own.
    const Color32 expected[3][3] = {{kClear, red, kClear}, {red, kInk, red}, {kClear, red, kClear}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) EXPECT_EQ(Pixel(image, x, y), expected[y][x]) << x << "," << y;
    }
}

TEST(Paint, VerticalGradientRunsTopToBottom) {
    const Bitmap image = VerticalGradient(2, 3, {1, 0, 0, 1}, {0, 0, 1, 1});
    ASSERT_EQ(image.width, 2);
    ASSERT_EQ(image.height, 3);
    EXPECT_EQ(Pixel(image, 1, 0), (Color32{255, 0, 0, 255}));
    // Row 1 of 3 lies exactly halfway, so each channel is 127.5 and rounds up to 128. The first
    // and last rows carry the unmixed end colours.
    EXPECT_EQ(Pixel(image, 0, 1), (Color32{128, 0, 128, 255}));
    EXPECT_EQ(Pixel(image, 1, 2), (Color32{0, 0, 255, 255}));
}

}  // namespace
}  // namespace engine
