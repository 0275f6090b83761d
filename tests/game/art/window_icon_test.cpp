// The window's icon is the hero's portrait, each of its pixels a whole square of the icon.
#include "game/art/window_icon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/art/art_library.h"

namespace {

TEST(WindowIcon, IsTheHerosPortraitEnlargedByWholePixels) {
    ASSERT_EQ(ArtLibrary::Load(BRINDLEMOOR_CONTENT_DIR).error, "");
    const auto portrait = ArtLibrary::GetSprite("button_character");
    ASSERT_TRUE(portrait);
    const engine::Bitmap& sheet = *portrait->texture->pixels();
    const int width = static_cast<int>(std::lround(portrait->rect.width));
    const int height = static_cast<int>(std::lround(portrait->rect.height));
    const int left = static_cast<int>(std::lround(portrait->rect.x));
    const int top = sheet.height - static_cast<int>(std::lround(portrait->rect.yMax()));

    const engine::Bitmap icon = WindowIcon();
    ASSERT_GT(width, 0);
    const int scale = icon.width / width;
    EXPECT_GE(scale, 2);
    EXPECT_EQ(icon.width, width * scale);
    EXPECT_EQ(icon.height, height * scale);
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x)
            ASSERT_EQ(icon.At(x, y), sheet.At(left + x / scale, top + y / scale)) << x << "," << y;
    // The portrait's frame runs along its top: an icon cut from the wrong rows would start blank.
    EXPECT_GT(engine::UnpackPixel(icon.At(icon.width / 2, scale)).a, 0);
}

// The installed icons: each size a square, the portrait enlarged by the largest whole factor
// that fits and centred, the rest clear.
TEST(DesktopIcon, CentresTheLargestWholeEnlargementOnAClearSquare) {
    ASSERT_EQ(ArtLibrary::Load(BRINDLEMOOR_CONTENT_DIR).error, "");
    const auto portrait = ArtLibrary::GetSprite("button_character");
    ASSERT_TRUE(portrait);
    const int side = static_cast<int>(std::lround(portrait->rect.width));
    ASSERT_EQ(side, static_cast<int>(std::lround(portrait->rect.height)));
    const engine::Bitmap one = DesktopIcon(side);  // the portrait pixel for pixel
    ASSERT_EQ(one.width, side);
    ASSERT_EQ(one.height, side);
    const engine::Bitmap window = WindowIcon();  // checked against the sheet above
    const int window_scale = window.width / side;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            ASSERT_EQ(one.At(x, y), window.At(x * window_scale, y * window_scale)) << x << "," << y;
    struct Case {
        int icon_side, scale;
    };
    for (const Case& c : {Case{side, 1}, Case{side + 4, 1}, Case{2 * side + 8, 2},
                          Case{6 * side + 8, 6}, Case{12 * side + 16, 12}}) {
        const engine::Bitmap icon = DesktopIcon(c.icon_side);
        ASSERT_EQ(icon.width, c.icon_side);
        ASSERT_EQ(icon.height, c.icon_side);
        const int margin = (c.icon_side - side * c.scale) / 2;
        for (int y = 0; y < icon.height; ++y)
            for (int x = 0; x < icon.width; ++x) {
                const bool inside = x >= margin && y >= margin && x < margin + side * c.scale &&
                                    y < margin + side * c.scale;
                const uint32_t expected =
                    inside ? one.At((x - margin) / c.scale, (y - margin) / c.scale) : 0;
                ASSERT_EQ(icon.At(x, y), expected) << c.icon_side << ": " << x << "," << y;
            }
    }
    EXPECT_EQ(DesktopIcon(side - 1).width, 0);  // would need the portrait cut down
}

}  // namespace
