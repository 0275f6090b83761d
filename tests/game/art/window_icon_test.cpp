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

}  // namespace
