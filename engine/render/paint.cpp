// Paint helpers. Shapes are filled from a signed distance (negative inside), sampled at
// pixel centres, so hard and smooth edges share one path.
#include "engine/render/paint.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

// t is not clamped: 0 gives a, 1 gives b, and alpha is mixed like the other channels.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// A smooth edge is a ramp one pixel wide, centred on the outline: distance -0.5 gives 1, 0 gives
// 0.5 and 0.5 gives 0. A hard edge counts a pixel centre exactly on the outline as inside.
float Coverage(float distance, Edge edge) {
    if (edge == Edge::Hard) return distance <= 0 ? 1.0f : 0.0f;
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Only pixels inside the given box are visited, so the box must enclose the whole shape. The
// callable gets a pixel centre and returns its signed distance in pixels.
template <class Distance>
void FillShape(Bitmap& image, float left, float top, float right, float bottom, Color color,
               Edge edge, Distance distance) {
    // A NaN would pass straight through clamp, and converting it to int is undefined.
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) ||
        !std::isfinite(bottom)) {
        return;
    }
    const auto clamp_x = [&](float v) {
        // Clamped while still a float, because converting a value outside int's range is
        // undefined. The limits also keep the unchecked At() inside the image.
        return static_cast<int>(std::clamp(v, 0.0f, float(image.width)));
    };
    const auto clamp_y = [&](float v) {
        return static_cast<int>(std::clamp(v, 0.0f, float(image.height)));
    };
    // Rounding outwards keeps partly covered pixels: left 2.3 and right 5.2 visit columns 2 to 5.
    const int x0 = clamp_x(std::floor(left)), x1 = clamp_x(std::ceil(right));
    const int y0 = clamp_y(std::floor(top)), y1 = clamp_y(std::ceil(bottom));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float coverage = Coverage(distance(x + 0.5f, y + 0.5f), edge);
            if (coverage > 0) image.At(x, y) = Blend(image.At(x, y), color, coverage);
        }
    }
}

}  // namespace

// Source-over blending with colours not premultiplied by alpha, hence the division by the
// resulting alpha. White at alpha 0.5 over opaque black: over_alpha 0.5, under_alpha 0.5, alpha 1,
// so each colour channel becomes 0.5.
uint32_t Blend(uint32_t pixel, Color color, float coverage) {
    const Color under = Color::FromBytes(UnpackPixel(pixel));
    const float over_alpha = std::clamp(color.a * coverage, 0.0f, 1.0f);
    const float under_alpha = under.a * (1 - over_alpha);
    const float alpha = over_alpha + under_alpha;
    // Nothing visible on either side would mean dividing by 0. Written as a negation so that a NaN
    // alpha ends here too.
    if (!(alpha > 0)) return PackPixel({0, 0, 0, 0});
    const auto channel = [&](float over, float below) {
        return (over * over_alpha + below * under_alpha) / alpha;
    };
    return PackPixel(Color{channel(color.r, under.r), channel(color.g, under.g),
                           channel(color.b, under.b), alpha}
                         .ToBytes());
}

void FillRect(Bitmap& image, int x, int y, int width, int height, Color color) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // Summed as long long so a large x plus width cannot overflow int. With x -5 and width 10,
    // columns 0 to 4 are painted.
    const int x1 =
        static_cast<int>(std::min<long long>(static_cast<long long>(x) + width, image.width));
    const int y1 =
        static_cast<int>(std::min<long long>(static_cast<long long>(y) + height, image.height));
    for (int row = y0; row < y1; ++row) {
        for (int column = x0; column < x1; ++column) {
            image.At(column, row) = Blend(image.At(column, row), color);
        }
    }
}

void FillRoundedRect(Bitmap& image, float x, float y, float width, float height, float radius,
                     Color color, Edge edge) {
    const float half_w = width / 2, half_h = height / 2;
    const float center_x = x + half_w, center_y = y + half_h;
    // At half the shorter side the ends are already full semicircles, so a larger radius is cut to
    // that.
    radius = std::clamp(radius, 0.0f, std::min(half_w, half_h));
    FillShape(image, x, y, x + width, y + height, color, edge, [&](float px, float py) {
        // qx and qy measure how far the point lies beyond the box shrunk by radius. For a 10 x 10
        // box at 0, 0 with radius 2, the point (5, 0.5) gives qx -3 and qy 1.5, so the result is
        // 1.5 - 2 = -0.5, half a pixel inside.
        const float qx = std::abs(px - center_x) - (half_w - radius);
        const float qy = std::abs(py - center_y) - (half_h - radius);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    });
}

void FillCircle(Bitmap& image, float center_x, float center_y, float radius, Color color,
                Edge edge) {
    FillShape(image, center_x - radius - 1, center_y - radius - 1, center_x + radius + 1,
              center_y + radius + 1, color, edge, [&](float px, float py) {
                  return std::hypot(px - center_x, py - center_y) - radius;
              });
}

void DrawOutline(Bitmap& image, Color color) {
    // Neighbours are read from a copy; otherwise pixels just outlined would count as part of the
    // shape and the outline would spread as the scan goes on.
    const Bitmap original = image;
    const auto is_opaque = [&](int x, int y) {
        return original.Contains(x, y) && UnpackPixel(original.At(x, y)).a > 0;
    };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (is_opaque(x, y)) continue;
            // Diagonal neighbours do not count. Positions off the image read as empty, so border
            // pixels need no special case.
            if (is_opaque(x - 1, y) || is_opaque(x + 1, y) || is_opaque(x, y - 1) ||
                is_opaque(x, y + 1)) {
                image.At(x, y) = Blend(image.At(x, y), color);
            }
        }
    }
}

Bitmap VerticalGradient(int width, int height, Color top, Color bottom) {
    Bitmap image(width, height);
    for (int y = 0; y < image.height; ++y) {
        // Dividing by height - 1 makes the last row exactly the bottom colour: with 5 rows, row 2
        // gets t 0.5. A single row takes the top colour instead of dividing by 0.
        const float t = image.height > 1 ? float(y) / float(image.height - 1) : 0.0f;
        const uint32_t pixel = PackPixel(Mix(top, bottom, t).ToBytes());
        std::fill_n(image.rgba.begin() + static_cast<std::ptrdiff_t>(y) * image.width, image.width,
                    pixel);
    }
    return image;
}

}  // namespace engine
