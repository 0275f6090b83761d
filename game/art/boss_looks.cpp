// Boss looks: recolour the body, stack the overlay on the body's top, scale by pixel density.
#include "game/art/boss_looks.h"

#include <algorithm>

#include "engine/render/paint.h"

namespace {

// Gives image.height both for a column outside the image and for one with no visible pixel, so
// callers test for that value instead of a separate flag. Any alpha above 0 counts as opaque.
int TopOpaqueRowOfColumn(const engine::Bitmap& image, int column) {
    if (column < 0 || column >= image.width) return image.height;
    for (int y = 0; y < image.height; ++y) {
        if (engine::UnpackPixel(image.At(column, y)).a != 0) return y;
    }
    return image.height;
}

// Source pixels that land outside the target are skipped, so left and top may be negative or run
// past the edge. Partly transparent pixels blend with what is already there.
void DrawOver(engine::Bitmap& target, const engine::Bitmap& source, int left, int top) {
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            const engine::Color32 pixel = engine::UnpackPixel(source.At(x, y));
            if (pixel.a == 0 || !target.Contains(left + x, top + y)) continue;
            uint32_t& out = target.At(left + x, top + y);
            out = engine::Blend(out, engine::Color::FromBytes(pixel));
        }
    }
}

engine::Bitmap WithOverlay(const engine::Bitmap& body, const engine::Bitmap* overlay, int column,
                           int sink) {
    const int extra = overlay ? overlay->height : 0;
    // The new rows go above the body, which keeps its distance to the frame's lower edge. Every
    // frame of a look gets the same extra height, because the same overlay is used throughout.
    engine::Bitmap frame(body.width, body.height + extra);
    DrawOver(frame, body, 0, extra);
    if (!overlay) return frame;
    // A column that is empty in this frame (a body lying flat) falls back to the whole frame's top.
    int top = TopOpaqueRowOfColumn(body, column);
    if (top == body.height) top = TopOpaqueRow(body);
    // With a 6-row overlay, a sink of 1 and the body's top at row 3, the overlay starts at row 6 +
    // 3 - 6 + 1 = 4 and ends at row 9, just where the body's top pixel now lies.
    DrawOver(frame, *overlay, column - overlay->width / 2, extra + top - overlay->height + sink);
    return frame;
}

}  // namespace

int TopOpaqueRow(const engine::Bitmap& image) {
    int top = image.height;
    for (int x = 0; x < image.width; ++x) top = std::min(top, TopOpaqueRowOfColumn(image, x));
    return top;
}

BossLookResult PaintBossLook(const BossLook& look, const ReadArtText& read) {
    const std::string base_path = "characters/" + look.base + ".art";
    if (!StaysInArtFolder(base_path))
        return {std::nullopt, "base '" + look.base + "' leads out of the art folder"};
    const std::optional<std::string> base_text = read(base_path);
    if (!base_text) return {std::nullopt, base_path + ": cannot be read"};
    const engine::PixelArtResult base = ParseRecoloured(*base_text, base_path, look.colors);
    if (!base.value) return {std::nullopt, base.error};

    std::optional<engine::PixelArt> overlay;
    if (!look.overlay.empty()) {
        const std::string overlay_path = "bosses/" + look.overlay + ".art";
        if (!StaysInArtFolder(overlay_path))
            return {std::nullopt, "overlay '" + look.overlay + "' leads out of the art folder"};
        const std::optional<std::string> overlay_text = read(overlay_path);
        if (!overlay_text) return {std::nullopt, overlay_path + ": cannot be read"};
        // The overlay keeps its own palette; look.colors is applied to the base only.
        engine::PixelArtResult parsed = engine::ParsePixelArt(*overlay_text, overlay_path);
        if (!parsed.value) return {std::nullopt, parsed.error};
        overlay = std::move(parsed.value);
    }
    // Written as a negated comparison so that NaN is refused along with zero and negatives, before
    // the division below.
    if (!(look.scale > 0))
        return {std::nullopt, "bosses.json: " + look.base + ": scale must be above 0"};

    engine::PixelArt decorated = *base.value;
    // Only the overlay's first frame is used, so the overlay moves with the body but has no
    // animation of its own.
    const engine::Bitmap* overlay_frame = overlay ? &overlay->frames.front().second : nullptr;
    for (auto& [name, frame] : decorated.frames) {
        frame = WithOverlay(frame, overlay_frame, look.overlay_column, look.overlay_sink);
    }
    // Grouping comes after the overlay is drawn, so the clips are built from the decorated frames.
    Animation painted = GroupClips(decorated);
    // Bigger on screen through fewer pixels per unit: the pixels stay crisp at any scale.
    painted.pixels_per_unit = decorated.pixels_per_unit / look.scale;
    return {std::move(painted), {}};
}
