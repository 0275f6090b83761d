// Landscape layers. Every feature is a function of x modulo the strip's width, or is drawn
// once per repeat, which is what makes the strips tile.
#include "game/art/landscape_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/paint.h"

namespace {

constexpr int kSkyBands = 10;  // the sky's gradient in steps, for the pixel look

// Mixes seed and index into a repeatable number: the same pair gives the same features in every
// repeat and on every repaint. Unsigned arithmetic makes the overflow well defined. Changing a
// constant here redraws every landscape.
uint32_t Hash(int seed, int i) {
    uint32_t h = static_cast<uint32_t>(seed) * 0x9E3779B9u ^ static_cast<uint32_t>(i) * 0x85EBCA6Bu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// Uses 24 bits, which a float holds exactly. The result runs from 0 to 1 with both ends possible,
// so scaled values can reach their upper bound.
float Unit(int seed, int i) {
    return (Hash(seed, i) & 0xFFFFFF) / float(0xFFFFFF);
}

// Floors, unlike a cast, so the copies left of the strip land on the same pixels.
int Px(float v) {
    // Px(-0.5) is -1, where a cast would give 0.
    return static_cast<int>(std::floor(v));
}

// The remainder of a negative number is negative in C++: -1 % 192 is -1, and adding 192 makes it
// 191. n must be above 0.
int Wrap(int i, int n) {
    return ((i % n) + n) % n;
}

// Smooth value noise in [0, 1] over x in [0, width), with `cells` lattice cells per strip.
float WrappedNoise(int seed, float x, int width, int cells) {
    const float u = x / width * cells;
    const int i = static_cast<int>(std::floor(u));
    const float f = u - i;
    // The curve is flat at both ends of a cell, so neighbouring cells meet without a kink.
    const float s = f * f * (3 - 2 * f);
    // Wrapping i + 1 closes the seam: with 6 cells, the last one blends from value 5 back to value
    // 0, where the next repeat begins.
    const float a = Unit(seed, Wrap(i, cells)), b = Unit(seed, Wrap(i + 1, cells));
    return a + (b - a) * s;
}

// Ridge height in [0, 1]: octaves at doubled cell counts, weighted by the roughness.
float Ridge(const LandscapeLayer& layer, float x, int width) {
    const float rough = std::clamp(layer.roughness, 0.0f, 1.0f);
    const int cells = std::clamp(layer.count, 1, 64);
    float sum = 0, weight = 0, amplitude = 1;
    for (int octave = 0; octave < 4; ++octave) {
        // A count of 6 gives 6, 12, 24 and 48 cells. They must stay whole numbers for each octave
        // to close at the strip's width. The seed offset keeps the octaves from repeating one
        // another's values.
        sum += amplitude * WrappedNoise(layer.seed + octave * 101, x, width, cells << octave);
        weight += amplitude;
        // At roughness 1 the weights are 1, 0.7, 0.49 and 0.343; at 0 only the first octave is
        // left.
        amplitude *= rough * 0.7f;
    }
    // Dividing by the total weight keeps the height in [0, 1] at any roughness.
    return sum / weight;
}

engine::Color ColorOr(const std::string& hex, engine::Color fallback) {
    bool ok = false;
    const engine::Color color = engine::Color::FromHex(hex, &ok);
    return ok ? color : fallback;
}

// Runs draw(offset) for every repeat of the strip that can reach the painted columns.
template <class Draw>
void EachRepeat(int width, int columns, Draw draw) {
    // The extra copies at both ends supply the parts of features that spill over an edge. Width
    // 192 with 193 columns runs at -192, 0, 192 and 384. A width of 0 would never end, so
    // PaintLayer returns before that.
    for (int offset = -width; offset < columns + width; offset += width) draw(offset);
}

void PaintSky(engine::Bitmap& image, const LandscapeLayer& layer, int width, int top, int bottom) {
    const engine::Color high = ColorOr(layer.color, {0.5f, 0.7f, 1, 1});
    const engine::Color low = ColorOr(layer.shade, high);
    // At least 1, because a thin band can round to no rows and span is a divisor.
    const int span = std::max(bottom - top, 1);
    for (int y = top; y < bottom; ++y) {
        // Dividing by kSkyBands - 1 lets the last step reach the low colour in full. With a span
        // of 80, rows 0 to 7 give t = 0 and rows 72 to 79 give 9 / 9 = 1.
        const float t = std::floor(float(y - top) / span * kSkyBands) / (kSkyBands - 1);
        const engine::Color c{high.r + (low.r - high.r) * t, high.g + (low.g - high.g) * t,
                              high.b + (low.b - high.b) * t, 1};
        engine::FillRect(image, 0, y, image.width, 1, c);
    }
    // Without an accent the sky is a plain gradient, with no sun or clouds.
    if (layer.accent.empty()) return;
    const engine::Color accent = ColorOr(layer.accent, {1, 1, 1, 1});
    const float sun_x = Unit(layer.seed, 7) * width, sun_y = top + span * 0.25f;
    EachRepeat(width, image.width, [&](int offset) {
        engine::Color glow = accent;
        glow.a = 0.35f;
        // The faint larger disc goes first, so the solid sun covers its middle and leaves a halo.
        engine::FillCircle(image, sun_x + offset, sun_y, span * 0.14f, glow);
        engine::FillCircle(image, sun_x + offset, sun_y, span * 0.09f, accent);
        for (int i = 0; i < std::clamp(layer.count, 0, 32); ++i) {
            // Each cloud keeps to its own slot, which spreads them out: with 6 clouds on 192
            // pixels, cloud 1 lies between 32 and 64.
            const float cx = (i + Unit(layer.seed, 20 + i)) * width / std::max(layer.count, 1);
            const float cy = top + span * (0.15f + 0.35f * Unit(layer.seed, 40 + i));
            engine::Color cloud = accent;
            cloud.a = 0.8f;
            for (int puff = 0; puff < 3; ++puff) {
                // The comparison counts as 0 or 1, so only the middle puff, the largest, is raised
                // by 2 pixels.
                engine::FillCircle(image, cx + offset + (puff - 1) * 5.0f, cy - (puff == 1) * 2.0f,
                                   puff == 1 ? 4.5f : 3.5f, cloud);
            }
        }
    });
}

// Draws both kinds of ridge. With rim the accent is a line along the crest, for hills; without it
// the accent is a cap on the high ground, for mountains.
void PaintRidge(engine::Bitmap& image, const LandscapeLayer& layer, int width, int top, int bottom,
                bool rim) {
    const engine::Color fill = ColorOr(layer.color, {0.4f, 0.5f, 0.6f, 1});
    const engine::Color shade = ColorOr(layer.shade, fill);
    const bool capped = !layer.accent.empty();
    const engine::Color accent = ColorOr(layer.accent, fill);
    const int span = std::max(bottom - top, 1);
    for (int x = 0; x < image.width; ++x) {
        // Wrapping the column before sampling makes column 192 of a 192-pixel strip equal column
        // 0. The half pixel samples at the pixel's centre.
        const float here = Ridge(layer, Wrap(x, width) + 0.5f, width);
        const float next = Ridge(layer, Wrap(x + 1, width) + 0.5f, width);
        // A height of 1 puts the crest at the band's top, a height of 0 at its bottom.
        const int crest = top + static_cast<int>((1 - here) * span);
        // The slope that falls to the right lies in shadow, which reads as light from the left.
        const bool shadowed = next < here;
        // Runs to the image's last row, not the band's, so nothing shows through below the ridge.
        for (int y = crest; y < image.height; ++y) {
            const bool near_crest = y - crest < 2 + static_cast<int>(span * 0.06f);
            // Shadow reaches half the band's height below the crest; the foot keeps the fill
            // colour.
            engine::Color c = shadowed && y - crest < span / 2 ? shade : fill;
            // The snow line is a fixed row, not a depth below the crest. With top 10 and span 40
            // it is row 22, so peaks that stay below it get no snow.
            if (capped && !rim && y < top + span * 0.3f) c = accent;
            if (capped && rim && near_crest && y - crest < 1) c = accent;
            engine::FillRect(image, x, y, 1, 1, c);
        }
    }
}

// Grows the tree upwards from row base. A shape other than pine or cactus gets the round tree.
void PaintTree(engine::Bitmap& image, const LandscapeLayer& layer, float x, float base, float size,
               engine::Color leaf, engine::Color trunk, engine::Color light) {
    if (layer.shape == "pine") {
        // The trunk comes first so that the leaves cover its upper end.
        engine::FillRect(image, Px(x) - 1, Px(base - size * 0.3f), 2, Px(size * 0.3f) + 1, trunk);
        for (int tier = 0; tier < 3; ++tier) {
            // Three triangles, each higher and narrower. At size 40 their half widths are 18, 14
            // and 10 and they start 10, 20 and 30 above the base. Each is 14 rows high, so
            // neighbours overlap and no trunk shows between them.
            const float w = size * (0.45f - tier * 0.1f), y0 = base - size * (0.25f + tier * 0.25f);
            for (int row = 0; row < Px(size * 0.35f); ++row) {
                const float half = w * (row + 1) / (size * 0.35f);
                engine::FillRect(image, Px(x - half), Px(y0 - size * 0.35f + row), Px(2 * half) + 1,
                                 1, row == 0 ? light : leaf);
            }
        }
    } else if (layer.shape == "cactus") {
        // A stem 4 pixels wide, then two arms. Each arm is a short stub beside the stem with an
        // upright at its outer end; the left arm sits higher than the right.
        engine::FillRect(image, Px(x) - 2, Px(base - size), 4, Px(size) + 1, leaf);
        engine::FillRect(image, Px(x) - 6, Px(base - size * 0.6f), 4, 2, leaf);
        engine::FillRect(image, Px(x) - 6, Px(base - size * 0.85f), 2, Px(size * 0.25f), leaf);
        engine::FillRect(image, Px(x) + 2, Px(base - size * 0.45f), 4, 2, leaf);
        engine::FillRect(image, Px(x) + 4, Px(base - size * 0.7f), 2, Px(size * 0.25f), leaf);
        engine::FillRect(image, Px(x) - 1, Px(base - size), 1, Px(size), light);
    } else {
        engine::FillRect(image, Px(x) - 1, Px(base - size * 0.45f), 3, Px(size * 0.45f) + 1, trunk);
        engine::FillCircle(image, x, base - size * 0.65f, size * 0.38f, leaf);
        engine::FillCircle(image, x - size * 0.12f, base - size * 0.75f, size * 0.18f, light);
    }
}

void PaintTrees(engine::Bitmap& image, const LandscapeLayer& layer, int width, int top,
                int bottom) {
    const engine::Color leaf = ColorOr(layer.color, {0.2f, 0.5f, 0.3f, 1});
    const engine::Color trunk = ColorOr(layer.shade, {0.4f, 0.25f, 0.15f, 1});
    const engine::Color light = ColorOr(layer.accent, leaf);
    const int count = std::clamp(layer.count, 1, 64);
    const float span = std::max(bottom - top, 1);
    // A strip of leaf colour from two rows above the band's bottom to the image's end, so the
    // trees don't float.
    engine::FillRect(image, 0, bottom - 2, image.width, image.height - bottom + 2, leaf);
    EachRepeat(width, image.width, [&](int offset) {
        for (int i = 0; i < count; ++i) {
            // A tree keeps to the middle 60% of its slot, so neighbours don't bunch up. With 6
            // trees on 192 pixels the slots are 32 wide and tree 0 stands between 6.4 and 25.6.
            const float x = (i + 0.2f + 0.6f * Unit(layer.seed, i)) * width / count + offset;
            const float size = span * (0.7f + 0.3f * Unit(layer.seed, 100 + i));
            // Snapping to a pixel's centre gives every repeat of a tree the same rounding, and so
            // the same pixels.
            PaintTree(image, layer, std::floor(x) + 0.5f, float(bottom), size, leaf, trunk, light);
        }
    });
}

void PaintGround(engine::Bitmap& image, const LandscapeLayer& layer, int width, int top,
                 int bottom) {
    const engine::Color fill = ColorOr(layer.color, {0.4f, 0.7f, 0.3f, 1});
    const engine::Color path = ColorOr(layer.shade, {0.8f, 0.7f, 0.5f, 1});
    const engine::Color accent = ColorOr(layer.accent, fill);
    const int height = image.height;
    engine::FillRect(image, 0, top, image.width, height - top, fill);
    engine::FillRect(image, 0, top, image.width, 1, accent);
    // The path sits in the given band, its edges wobbling a pixel along a wrapped noise.
    for (int x = 0; x < image.width; ++x) {
        // One wobble shifts the whole slice, so both edges move together and the path keeps its
        // width. With a band from 40 to 80, the path is 20 rows high and starts at row 50 or 51.
        const int wobble =
            WrappedNoise(layer.seed, Wrap(x, width) + 0.5f, width, 12) > 0.5f ? 1 : 0;
        engine::FillRect(image, x, top + (bottom - top) / 4 + wobble, 1, (bottom - top) / 2, path);
    }
    const int count = std::clamp(layer.count, 0, 256);
    EachRepeat(width, image.width, [&](int offset) {
        for (int i = 0; i < count; ++i) {
            // Rounded before the offset is added, so the copies lie exactly one width apart.
            const int x = static_cast<int>(Unit(layer.seed, 300 + i) * width) + offset;
            const bool on_path = Hash(layer.seed, 500 + i) % 3 == 0;
            // Pebbles share the row in the band's middle; tufts scatter over the ground down to
            // the image's end. With top 40 and height 80 they start between rows 42 and 78, which
            // leaves room for their second row.
            const int y = on_path ? top + (bottom - top) / 2
                                  : top + 2 +
                                        static_cast<int>(Unit(layer.seed, 400 + i) *
                                                         std::max(height - top - 4, 1));
            if (on_path) {
                engine::FillRect(image, x, y, 2, 1, fill);  // pebbles
            } else {
                engine::FillRect(image, x, y, 1, 2, accent);  // grass tufts
                engine::FillRect(image, x + 1, y + 1, 1, 1, accent);
            }
        }
    });
}

}  // namespace

// Stops at the first fault. The kinds listed here must match the ones PaintLayer tests for.
std::string CheckLandscape(const Landscape& landscape) {
    if (landscape.width < kMinLandscapeSide || landscape.height < kMinLandscapeSide ||
        landscape.width > kMaxLandscapeWidth || landscape.height > kMaxLandscapeHeight) {
        return landscape.name + ": size " + std::to_string(landscape.width) + " x " +
               std::to_string(landscape.height) + " out of range (" +
               std::to_string(kMinLandscapeSide) + " to " + std::to_string(kMaxLandscapeWidth) +
               " wide, " + std::to_string(kMinLandscapeSide) + " to " +
               std::to_string(kMaxLandscapeHeight) + " high)";
    }
    for (size_t i = 0; i < landscape.layers.size(); ++i) {
        const LandscapeLayer& layer = landscape.layers[i];
        const std::string where = landscape.name + " layer " + std::to_string(i + 1);
        static const char* const kinds[] = {"sky", "mountains", "hills", "trees", "ground"};
        if (std::find(std::begin(kinds), std::end(kinds), layer.kind) == std::end(kinds)) {
            return where + ": unknown kind '" + layer.kind + "'";
        }
        // NaN fails every comparison, so the negated form refuses it as well.
        if (!(layer.top >= 0 && layer.top < layer.bottom && layer.bottom <= 1)) {
            return where + ": band must satisfy 0 <= top < bottom <= 1";
        }
        for (const std::string* hex : {&layer.color, &layer.shade, &layer.accent}) {
            // An empty colour means none was given and passes.
            bool ok = hex->empty();
            if (!ok) engine::Color::FromHex(*hex, &ok);
            if (!ok) return where + ": bad colour '" + *hex + "'";
        }
    }
    return {};
}

std::string CheckLandscapes(const std::vector<Landscape>& landscapes) {
    long long pixels = 0;
    for (const Landscape& landscape : landscapes) {
        if (std::string fault = CheckLandscape(landscape); !fault.empty()) return fault;
        // Widened before multiplying. The landscape's size has just been checked, so a layer adds
        // at most 1024 x 512 = 524,288 pixels, and four such layers reach the limit exactly.
        pixels += static_cast<long long>(landscape.width) * landscape.height *
                  static_cast<long long>(landscape.layers.size());
    }
    if (pixels > kMaxLandscapePixels) {
        return "the landscapes paint " + std::to_string(pixels) + " pixels, more than " +
               std::to_string(kMaxLandscapePixels);
    }
    return {};
}

engine::Bitmap PaintLayer(const LandscapeLayer& layer, int width, int height, int columns) {
    engine::Bitmap image(columns, height);
    // A width of 0 would divide by zero in the noise and never end in EachRepeat.
    if (width <= 0 || image.width == 0 || image.height == 0) return image;
    // Shares become rows: 0.25 and 0.75 of 80 rows give 20 and 60. A kind that matches none of the
    // tests below leaves the image as created.
    const int top = static_cast<int>(std::clamp(layer.top, 0.0f, 1.0f) * image.height);
    const int bottom = static_cast<int>(std::clamp(layer.bottom, 0.0f, 1.0f) * image.height);
    if (layer.kind == "sky") PaintSky(image, layer, width, top, bottom);
    if (layer.kind == "mountains") PaintRidge(image, layer, width, top, bottom, false);
    if (layer.kind == "hills") PaintRidge(image, layer, width, top, bottom, true);
    if (layer.kind == "trees") PaintTrees(image, layer, width, top, bottom);
    if (layer.kind == "ground") PaintGround(image, layer, width, top, bottom);
    return image;
}
