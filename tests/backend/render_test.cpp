// The software render, checked pixel by pixel: sorted and tinted sprites, the flash and fill
// material parameters, coloured rich text, UI images, buttons, fills, group alpha, clipping
// and the letterbox bars. Each test also writes its frame to a PNG for a look by eye.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/render/software_canvas.h"
#include "engine/backend/render/view.h"
#include "engine/backend/sdl_platform.h"
#include "engine/core/world.h"
#include "engine/platform/screenshot.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "tests/scratch_folder.h"

namespace engine {
namespace {

// 540 × 960 pixels show 9 × 16 units: 60 pixels per unit, the origin at (270, 480).
constexpr int kWidth = 540, kHeight = 960;
// This dark blue stands well apart from the black of the letterbox bars: its blue byte is about 51
// against 0, far beyond the tolerance of 3, so a check can tell an empty scene from a bar.
const Color kBackground{0.1f, 0.1f, 0.2f, 1};

struct Px {
    int x, y;
};
// Maps a world point to a pixel of the 540 x 960 frame. World y grows upwards and rows grow
// downwards, hence the minus: At(-3, 5) is pixel (90, 180). It does not hold for frames of another
// size, whose tests give pixels directly. The cast cuts towards zero, so a point less than a pixel
// past the left or top edge still lands on column or row 0.
Px At(float world_x, float world_y) {
    return {static_cast<int>(270 + world_x * 60), static_cast<int>(480 - world_y * 60)};
}

// The bitmap's side equals pixels_per_unit, so the sprite is one world unit square whatever that
// value is, and a transform's scale can be read directly as its size in units. The pivot in the
// middle puts the sprite's centre on its position.
std::shared_ptr<Sprite> SolidSprite(Color color, int pixels_per_unit = 16) {
    auto pixels =
        std::make_shared<Bitmap>(pixels_per_unit, pixels_per_unit, PackPixel(color.ToBytes()));
    auto texture = std::make_shared<Texture>(pixels, "solid");
    return std::make_shared<Sprite>(texture, engine::Rect{}, Vector2{0.5f, 0.5f},
                                    float(pixels_per_unit));
}

// Left half one colour, right half another: shows a flip.
std::shared_ptr<Sprite> SplitSprite(Color left, Color right, int side = 16) {
    // The whole bitmap takes the left colour first, then the columns from side / 2 on are painted
    // over. The scale stays at 16 pixels per unit whatever the side, so a side of 16 gives one
    // unit and a side of 4 a quarter unit.
    auto pixels = std::make_shared<Bitmap>(side, side, PackPixel(left.ToBytes()));
    for (int y = 0; y < side; ++y)
        for (int x = side / 2; x < side; ++x) pixels->At(x, y) = PackPixel(right.ToBytes());
    return std::make_shared<Sprite>(std::make_shared<Texture>(pixels, "split"), engine::Rect{},
                                    Vector2{0.5f, 0.5f}, 16.0f);
}

// Holds one world with a camera for each test. The members are built before the constructor's body
// runs, so the world exists by the time the camera object is created. Tests add sprites or UI
// through the helpers, change what those return, and then call Render(), which draws whatever is
// active in the world at that moment.
class RenderTest : public ::testing::Test {
  protected:
    RenderTest() {
        SdlPlatform::Install();
        auto& camera = CreateGameObject("camera").AddComponent<Camera>();
        camera.backgroundColor = kBackground;
    }

    // Returns the new renderer so that a test can still set its colour, order, flip or material
    // before the frame is drawn.
    SpriteRenderer& AddSprite(std::shared_ptr<Sprite> sprite, Vector3 position,
                              Vector3 scale = Vector3::one()) {
        auto& object = CreateGameObject("sprite");
        object.transform().localPosition = position;
        object.transform().localScale = scale;
        return object.AddComponent<SpriteRenderer>(std::move(sprite));
    }

    // Position is relative to the parent and marks the middle of the rect. The canvas sits at the
    // origin and shares the world's units, so At() finds UI pixels just as it finds sprites. For a
    // nested object the parents' positions have to be added up first.
    GameObject& AddUi(Transform& parent, Vector3 position, Vector2 size) {
        auto& object = CreateGameObject("ui", &parent);
        object.AddComponent<RectTransform>().sizeDelta = size;
        object.transform().localPosition = position;
        return object;
    }

    Transform& AddCanvas() {
        auto& canvas = CreateGameObject("canvas");
        canvas.AddComponent<Canvas>();
        return canvas.transform();
    }

    // Ticks the world once so that components can update before drawing. The canvas is made anew
    // on each call, so no pixels carry over from an earlier frame, while objects in the world do.
    Bitmap Render(int width = kWidth, int height = kHeight) {
        world.Tick(1.0f / 60);
        SoftwareCanvas canvas(width, height);
        canvas.Render();
        // The file name is the same on each call, so a test that draws several frames leaves only
        // its last one here.
        EXPECT_TRUE(canvas.SavePng(folder_ / "render.png"));
        return canvas.Pixels();
    }

    // No bounds check is made here, so callers must pass a point inside the image.
    static Color32 Pixel(const Bitmap& image, Px p) { return UnpackPixel(image.At(p.x, p.y)); }

    // Declared before the world, so it is destroyed after it and the folder outlives everything
    // the world owns.
    ScratchFolder folder_{"brindlemoor-render-test"};
    World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
};

// Alpha is not compared. The tolerance of 3 steps out of 255 absorbs the rounding of blends and of
// colours given as floats.
void ExpectColor(Color32 got, Color32 want, const char* what, int tolerance = 3) {
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};
// Has to stay below kBackground: constants of one file are initialised from top to bottom, and
// this one is computed from the other.
const Color32 kBack = kBackground.ToBytes();

TEST_F(RenderTest, SpritesSortTintFlipFlashAndFill) {
    AddSprite(SolidSprite({1, 0, 0, 1}), {-3, 5});
    auto& tinted = AddSprite(SolidSprite({1, 1, 1, 1}), {-1, 5});
    // The tint multiplies the sprite's own colour, so white times blue comes out as pure blue.
    tinted.color = {0, 0, 1, 1};
    // A later object at a lower order goes underneath.
    auto& top = AddSprite(SolidSprite({0, 1, 0, 1}), {1, 5});
    top.sortingOrder = 1;
    // Covers x from 1 to 2 while the green one covers 0.5 to 1.5. The probe at 1.2 therefore lies
    // where both overlap, and the one at 1.8 where only this sprite is.
    AddSprite(SolidSprite({1, 0, 0, 1}), {1.5f, 5});
    auto& flipped = AddSprite(SplitSprite({1, 0, 0, 1}, {0, 0, 1, 1}), {3, 5});
    flipped.flipX = true;

    const int flash = Shader::PropertyToID("_FlashAmount");
    const int fill = Shader::PropertyToID("_FillAmount");
    auto& flashed = AddSprite(SolidSprite({1, 0, 0, 1}), {-3, 3});
    // The plain red sprite made above must stay red in the same frame, which shows that a
    // parameter set here does not leak into another renderer's material.
    flashed.material->SetFloat(flash, 1);
    auto& half_flashed = AddSprite(SolidSprite({1, 0, 0, 1}), {-1, 3});
    // Half way from red to white keeps red at 255 and lifts green and blue from 0 to about 128.
    half_flashed.material->SetFloat(flash, 0.5f);
    // One unit scaled by 4 around x = 2 spans 0 to 4. A fill of 0.5 covers 0 to 2, so 0.5 must be
    // green and 3.5 must show the background.
    auto& bar = AddSprite(SolidSprite({0, 1, 0, 1}), {2, 3}, {4, 0.5f, 1});
    bar.material->SetFloat(fill, 0.5f);
    auto& empty = AddSprite(SolidSprite({0, 1, 0, 1}), {2, 1}, {4, 0.5f, 1});
    // Probed near its left end, the part that a positive fill covers first, so even a sliver of
    // fill reaching that point would show.
    empty.material->SetFloat(fill, -1);

    const Bitmap image = Render();
    ExpectColor(Pixel(image, At(-3, 5)), kRed, "plain sprite");
    ExpectColor(Pixel(image, At(-1, 5)), kBlue, "white sprite tinted blue");
    ExpectColor(Pixel(image, At(1.2f, 5)), kGreen, "higher order on top");
    ExpectColor(Pixel(image, At(1.8f, 5)), kRed, "the lower one shows past it");
    // The sprite spans 2.5 to 3.5 with its seam at 3, and the two probes take the middle of each
    // half.
    ExpectColor(Pixel(image, At(2.75f, 5)), kBlue, "flipped: the right half on the left");
    ExpectColor(Pixel(image, At(3.25f, 5)), kRed, "flipped: the left half on the right");
    ExpectColor(Pixel(image, At(-3, 3)), kWhite, "full flash");
    ExpectColor(Pixel(image, At(-1, 3)), {255, 128, 128, 255}, "half flash");
    ExpectColor(Pixel(image, At(0.5f, 3)), kGreen, "bar: the left half is filled");
    ExpectColor(Pixel(image, At(3.5f, 3)), kBack, "bar: the right half is empty");
    ExpectColor(Pixel(image, At(0.5f, 1)), kBack, "a negative fill draws the bar empty");
    // This is pixel (534, 954), close to the bottom right corner, so it also shows that the scene
    // reaches that far without a bar.
    ExpectColor(Pixel(image, At(4.4f, -7.9f)), kBack, "background");
}

// Full blocks (U+2588) are solid glyphs, so their colour can be read at their middle.
// A 4 px sprite stretched by its transform: drawn whole wherever it lands, however large, its
// halves meeting at its middle, flipped by a negative scale and clipped only by the frame.
TEST_F(RenderTest, SpritesStretchedByTheirScaleAreDrawnWhole) {
    struct Case {
        const char* what;
        Vector3 position, scale;
    };
    // The sprite is a quarter unit wide, so a scale of 20 x 10 makes 5 x 2.5 units. A scale of 60
    // makes 15 units against the frame's width of 9, and 80 makes 20 against its height of 16. The
    // cases at the edges sit so that part of the sprite stays in the frame: at x = 4 the first of
    // them runs from 1.5 to 6.5 while the frame ends at 4.5.
    const Case cases[] = {
        {"stretched 20 x 10", {0, 4}, {20, 10, 1}},
        {"wider than the frame", {0, 0}, {60, 10, 1}},
        {"taller than the frame", {0, 0}, {10, 80, 1}},
        {"past the cached copies' side limit", {0.5f, 0}, {200, 10, 1}},
        {"flipped by a negative x scale", {0, -3}, {-20, 10, 1}},
        {"flipped both ways, wider than the frame", {0, 0}, {-60, -10, 1}},
        {"flipped both ways, far past the frame", {-0.5f, 1}, {-1600, -1600, 1}},
        {"partly off the right and bottom", {4, -7}, {20, 10, 1}},
        {"partly off the left and top", {-4, 7.5f}, {20, 10, 1}},
        {"flipped, partly off the left", {-5, 0}, {-30, 10, 1}},
    };
    const auto sprite = SplitSprite({1, 0, 0, 1}, {0, 0, 1, 1}, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& renderer = AddSprite(sprite, c.position, c.scale);
        const Bitmap image = Render();
        // The object stays in the world, so it has to be switched off or it would be drawn again
        // along with the next case's sprite.
        renderer.gameObject().SetActive(false);
        // 4 px at 16 per unit is a quarter unit, times the scale; checks stay 3 px inside.
        const float half_w = 0.125f * std::abs(c.scale.x), half_h = 0.125f * std::abs(c.scale.y);
        const float inset = 0.05f, x = c.position.x, y = c.position.y;
        // Six columns: just inside both ends, the middle of each half, and 3 pixels to either side
        // of the seam, where a wrong split between the halves would show first.
        for (float at_x : {x - half_w + inset, x - half_w / 2, x - inset, x + inset, x + half_w / 2,
                           x + half_w - inset}) {
            for (float at_y : {y - half_h + inset, y, y + half_h - inset}) {
                const Px p = At(at_x, at_y);
                // Large sprites reach past the frame, and those probes have no pixel to read. At
                // scale -1600 each half is 200 units wide, so only the two columns beside the
                // seam, in the middle row, are left to check.
                if (p.x < 0 || p.y < 0 || p.x >= kWidth || p.y >= kHeight) continue;
                // A negative x scale swaps the halves, which the inequality of the two flags
                // expresses. With scale 20 a point left of the centre gives true != false, so red;
                // with -20 it gives true != true, so blue. The y scale plays no part because both
                // halves look the same from top to bottom.
                const bool left_half = (at_x < x) != (c.scale.x < 0);
                ExpectColor(Pixel(image, p), left_half ? kRed : kBlue,
                            ("at " + std::to_string(at_x) + ", " + std::to_string(at_y)).c_str());
            }
        }
    }
}

TEST_F(RenderTest, RichTextSpansKeepTheirColours) {
    auto& label = CreateGameObject("label");
    label.transform().localPosition = {0, 4};
    auto& text = label.AddComponent<WorldText>("<color=#FF0000>\u2588\u2588</color>\u2588\u2588");
    // Red times this blue is (0, 0, 0), so the tinted span turns black, while the blocks outside
    // it show the blue itself.
    text.color = {0, 0, 1, 1};
    text.fontSize = 1;
    auto& canvas = AddCanvas();
    auto& ui = AddUi(canvas, {0, -2}, {8, 2});
    auto& ui_text = ui.AddComponent<Text>();
    ui_text.text = "\u2588\u2588<color=#00FF00>\u2588\u2588</color>";
    // White leaves the span's green unchanged, and the blocks outside the span show the white.
    ui_text.color = {1, 1, 1, 1};
    ui_text.fontSize = 1.5f;

    const Bitmap image = Render();
    // World text: span colours are tinted by the text's colour, the rest takes it.
    ExpectColor(Pixel(image, At(-0.6f, 4)), {0, 0, 0, 255}, "red span under a blue tint");
    ExpectColor(Pixel(image, At(0.6f, 4)), kBlue, "outside the span: the text's colour");
    ExpectColor(Pixel(image, At(-0.6f, -2)), kWhite, "UI text outside the span");
    ExpectColor(Pixel(image, At(0.6f, -2)), kGreen, "UI text inside the span");
}

TEST_F(RenderTest, WrappedUiTextBreaksAtItsWidthAndKeepsItsSpanColours) {
    auto& canvas = AddCanvas();
    // Two blocks fit the width, three do not: one word per line, the span across two lines.
    auto& words = AddUi(canvas, {-2, 0}, {1.6f, 3});
    auto& wrapped = words.AddComponent<Text>();
    wrapped.text = "\u2588\u2588 <color=#00FF00>\u2588\u2588 \u2588\u2588</color>";
    wrapped.color = {1, 1, 1, 1};
    wrapped.fontSize = 1;
    wrapped.wrap = true;
    // A word longer than the width breaks inside it, and no line runs past the rect.
    auto& long_word = AddUi(canvas, {2, 0}, {1.6f, 3});
    auto& broken = long_word.AddComponent<Text>();
    // Six blocks at two a line also give three lines, at the same heights as the words beside
    // them.
    broken.text = "\u2588\u2588\u2588\u2588\u2588\u2588";
    broken.color = {0, 0, 1, 1};
    broken.fontSize = 1;
    broken.wrap = true;
    // The same text without wrapping stays on one line.
    auto& one_line = AddUi(canvas, {0, -5}, {1.6f, 3});
    auto& whole = one_line.AddComponent<Text>();
    // The middle of this line falls on the second word, which is inside the span, so the check at
    // x = 0 expects green. Had the text wrapped around y = -5, its third line would show at y =
    // -6.
    whole.text = wrapped.text;
    whole.color = {1, 1, 1, 1};
    whole.fontSize = 1;

    const Bitmap image = Render();
    ExpectColor(Pixel(image, At(-2, 1)), kWhite, "first line: outside the span");
    ExpectColor(Pixel(image, At(-2, 0)), kGreen, "second line: the span");
    ExpectColor(Pixel(image, At(-2, -1)), kGreen, "third line: the span goes on");
    ExpectColor(Pixel(image, At(2, 1)), kBlue, "the long word's first line");
    ExpectColor(Pixel(image, At(2, -1)), kBlue, "the long word's last line");
    // The rect runs from x = 1.2 to 2.8, so 3.2 is beyond it, yet six blocks on one line would
    // have covered that point.
    ExpectColor(Pixel(image, At(3.2f, 0)), kBack, "nothing past the long word's rect");
    ExpectColor(Pixel(image, At(0, -5)), kGreen, "unwrapped: all on one line");
    ExpectColor(Pixel(image, At(0, -6)), kBack, "unwrapped: no second line");
}

TEST_F(RenderTest, UiImagesButtonsFillsGroupAlphaAndClipping) {
    auto& canvas = AddCanvas();
    auto& normal = AddUi(canvas, {-2.5f, 6}, {3, 1});
    normal.AddComponent<Image>();
    normal.AddComponent<Button>();
    auto& disabled = AddUi(canvas, {2.5f, 6}, {3, 1});
    disabled.AddComponent<Image>();
    disabled.AddComponent<Button>().interactable = false;

    auto& bar = AddUi(canvas, {0, 4}, {4, 1});
    auto& bar_image = bar.AddComponent<Image>();
    bar_image.color = {0, 1, 0, 1};
    bar_image.fillMethod = Image::FillMethod::Horizontal;
    // The bar spans x from -2 to 2, so a quarter of it ends at -1: the probe at -1.8 is filled and
    // the one at -0.5 is not.
    bar_image.fillAmount = 0.25f;

    // A quarter cooldown from the top, clockwise: the upper-right quarter.
    auto& cooldown = AddUi(canvas, {-2.5f, 1}, {2, 2});
    auto& radial = cooldown.AddComponent<Image>();
    radial.sprite = SolidSprite({1, 0, 0, 1});
    radial.fillMethod = Image::FillMethod::Radial360;
    radial.fillOrigin = Image::FillOrigin::Top;
    // The rect spans x from -3.5 to -1.5 and y from 0 to 2 around its centre at (-2.5, 1). The
    // three probes each sit in a different quarter of it. A sweep in the wrong direction would
    // colour the upper left one, and a fill that is too large the lower right one.
    radial.fillAmount = 0.25f;

    auto& faded = AddUi(canvas, {2.5f, 1}, {2, 2});
    // The alpha is set on the parent while the image is on the child, so the check proves that a
    // group fades what is below it.
    faded.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& faded_child = AddUi(faded.transform(), {0, 0}, {2, 2});
    faded_child.AddComponent<Image>();

    // A scroll area two units high whose content is four units high.
    auto& scroll = AddUi(canvas, {0, -4}, {4, 2});
    // The offset of -1 puts the content's centre at y = -5, so it spans -7 to -3 while the scroll
    // area spans -5 to -3. The top edges meet, y = -4 lies in both, and y = -5.5 lies in the
    // content alone, where clipping must remove it.
    auto& content = AddUi(scroll.transform(), {0, -1}, {4, 4});
    content.AddComponent<Image>().color = {0, 0, 1, 1};
    scroll.AddComponent<ScrollRect>().content = content.GetComponent<RectTransform>();

    world.Tick(1.0f / 60);  // the buttons tint their images in LateUpdate
    const Bitmap image = Render();
    ExpectColor(Pixel(image, At(-2.5f, 6)), kWhite, "normal button");
    // The disabled tint is a grey of 0.78 at half alpha, blended over the background: 0.39 + 0.05
    // = 0.44 for red and green, and 0.39 + 0.1 = 0.49 for blue.
    const Color32 disabled_want =
        Color{0.78f * 0.5f + 0.1f * 0.5f, 0.78f * 0.5f + 0.1f * 0.5f, 0.78f * 0.5f + 0.2f * 0.5f, 1}
            .ToBytes();
    ExpectColor(Pixel(image, At(2.5f, 6)), disabled_want, "disabled button tint");
    ExpectColor(Pixel(image, At(-1.8f, 4)), kGreen, "bar filled at its left");
    ExpectColor(Pixel(image, At(-0.5f, 4)), kBack, "bar empty past the fill");
    ExpectColor(Pixel(image, At(-2.0f, 1.5f)), kRed, "cooldown: upper right swept");
    ExpectColor(Pixel(image, At(-3.0f, 1.5f)), kBack, "cooldown: upper left not yet");
    ExpectColor(Pixel(image, At(-2.0f, 0.5f)), kBack, "cooldown: lower right not yet");
    // White at half alpha over the background: 0.5 + 0.05 = 0.55 for red and green, 0.5 + 0.1 =
    // 0.6 for blue.
    const Color32 half_white = Color{0.55f, 0.55f, 0.6f, 1}.ToBytes();
    ExpectColor(Pixel(image, At(2.5f, 1)), half_white, "canvas group at half alpha");
    ExpectColor(Pixel(image, At(0, -4)), kBlue, "content inside the viewport");
    ExpectColor(Pixel(image, At(0, -5.5f)), kBack, "content clipped outside the viewport");
}

TEST_F(RenderTest, AWideOutputIsLetterboxed) {
    // Covers the whole 9 x 16 view, so a pixel that is not red must belong to a bar.
    AddSprite(SolidSprite({1, 0, 0, 1}), {0, 0}, {9, 16, 1});
    const Bitmap image = Render(960, 960);
    // 960 high: the game is 540 wide, centred, bars of 210 on each side.
    ExpectColor(Pixel(image, {100, 480}), {0, 0, 0, 255}, "left bar");
    ExpectColor(Pixel(image, {860, 480}), {0, 0, 0, 255}, "right bar");
    ExpectColor(Pixel(image, {215, 480}), kRed, "game at the left edge");
    ExpectColor(Pixel(image, {745, 480}), kRed, "game at the right edge");
}

// Between 9:16 and 9:21 the picture takes the whole output (the camera shows more height);
// past either shape bars fill the rest.
TEST(ViewportTest, ATallOutputIsFilledUpToNineByTwentyOne) {
    struct Case {
        int width, height;
        Viewport want;
    };
    // The wanted values are x, y, width and height in pixels. For 960 x 960 the height allows a
    // width of 540, and the 420 columns left over are split into 210 a side. For 540 x 1400 the
    // width allows 540 * 21 / 9 = 1260 rows, and the 140 left over are split into 70 above and 70
    // below.
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},     // 9:16
        {960, 960, {210, 0, 540, 960}},   // wider: bars at the sides
        {360, 800, {0, 0, 360, 800}},     // 9:20
        {412, 915, {0, 0, 412, 915}},     // a little over 9:20
        {540, 1260, {0, 0, 540, 1260}},   // 9:21
        {540, 1400, {0, 70, 540, 1260}},  // taller: bars above and below
    };
    for (const Case& c : cases) {
        const Viewport got = LetterboxViewport(c.width, c.height);
        EXPECT_EQ(got.x, c.want.x) << c.width << "x" << c.height;
        EXPECT_EQ(got.y, c.want.y) << c.width << "x" << c.height;
        EXPECT_EQ(got.width, c.want.width) << c.width << "x" << c.height;
        EXPECT_EQ(got.height, c.want.height) << c.width << "x" << c.height;
    }
}

TEST_F(RenderTest, ATallOutputHasNoBarsUpToNineByTwentyOne) {
    // The size is half the visible height. At 540 pixels for 9 units, 21 units take 1260 rows,
    // exactly the first output's height.
    Camera::main()->orthographicSize = 10.5f;  // 9 × 21 units
    AddSprite(SolidSprite({1, 0, 0, 1}), {0, 0}, {9, 21, 1});
    const Bitmap tall = Render(540, 1260);
    ExpectColor(Pixel(tall, {270, 2}), kRed, "the top row is the game's");
    ExpectColor(Pixel(tall, {270, 1257}), kRed, "the bottom row is the game's");
    // The extra 140 rows become bars of 70, so the game covers rows 70 to 1329: rows 30 and 1370
    // are in the bars and row 75 is just inside the picture.
    const Bitmap taller = Render(540, 1400);
    ExpectColor(Pixel(taller, {270, 30}), {0, 0, 0, 255}, "a bar above 9:21");
    ExpectColor(Pixel(taller, {270, 1370}), {0, 0, 0, 255}, "a bar below 9:21");
    ExpectColor(Pixel(taller, {270, 75}), kRed, "the game under the bar");
}

// Without a camera no scene draws: such a frame is all letterbox, so it is neither presented nor
// saved, and the last frame stays.
TEST_F(RenderTest, AFrameInWhichNoSceneDrewIsNeverShown) {
    AddSprite(SolidSprite({1, 0, 0, 1}), {0, 0});
    world.Tick(1.0f / 60);
    // Uses its own canvas instead of the Render() helper, because the same canvas has to live
    // through both frames to show that it keeps the first one's pixels.
    SoftwareCanvas canvas(kWidth, kHeight);
    ASSERT_TRUE(canvas.Render());
    // Kept from before the camera goes away, to compare with what the canvas holds after the
    // refused frame.
    const Bitmap drawn = canvas.Pixels();
    ExpectColor(Pixel(drawn, {kWidth / 2, kHeight / 2}), kRed, "the scene drew");

    Camera::main()->gameObject().SetActive(false);
    world.Tick(1.0f / 60);
    ASSERT_EQ(Camera::main(), nullptr);
    EXPECT_FALSE(canvas.Render());
    EXPECT_EQ(canvas.Pixels().rgba, drawn.rgba) << "the last frame stays";
    const auto path = folder_ / "no-scene.png";
    // The capture must report the failure and also leave no file behind, not even a black picture.
    EXPECT_FALSE(Screenshot::Capture(path));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(RenderTest, ScreenshotWithoutABackendRendersTheWorldToPng) {
    AddSprite(SolidSprite({1, 0, 0, 1}), {0, 0});
    const auto path = folder_ / "screenshot.png";
    ASSERT_TRUE(Screenshot::Capture(path));
    // A PNG's signature and header chunk alone take 33 bytes, so more than 100 means that image
    // data was written too.
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    // The folder does not exist, so the file cannot be opened, and the failure has to come back as
    // false.
    EXPECT_FALSE(Screenshot::Capture("no/such/folder/shot.png"));
}

}  // namespace
}  // namespace engine
