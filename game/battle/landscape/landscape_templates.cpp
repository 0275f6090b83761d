// Templates of the landscapes: one object per landscape whose layers repeat side by side and
// scroll at their own parallax, with the path where the fighters stand.

#include "game/battle/landscape/landscape_templates.h"
#include "engine/assets/templates.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/art/art_library.h"
#include "game/battle/hud/template_parts.h"
#include "game/battle/landscape/parallax_layer.h"
#include "game/framework/template_keys.h"
#include "game/kit/screen_layout.h"

namespace {

// The painted path runs this many units above a strip's bottom edge.
constexpr float kPathAboveBottom = 1.0f;

// Registration walks the art catalogue, prepares the sprites of each landscape once and stores
// them inside that landscape's builder. When the builder is called it creates a root with one
// child per layer, each child drawing a shared sprite and scrolling through its own ParallaxLayer.
// The order of the layers in the catalogue decides which is drawn in front.
struct LayerArt {
    std::shared_ptr<engine::Sprite> sprite;
    float parallax = 0;
};

// Made once per landscape, so every load of it shares the same pictures.
std::vector<LayerArt> MakeLayers(const PaintedLandscape& landscape) {
    std::vector<LayerArt> layers;
    for (size_t i = 0; i < landscape.layers.size(); ++i) {
        const PaintedLayer& painted = landscape.layers[i];
        const std::string name = landscape.name + "_layer_" + std::to_string(i);
        // The bitmap is copied into shared ownership, so the texture does not rely on the
        // catalogue's own picture.
        auto texture = std::make_shared<engine::Texture>(
            std::make_shared<const engine::Bitmap>(painted.picture.bitmap), name);
        // The pivot is the middle of the bottom edge, so a layer's y is where its strip begins.
        layers.push_back(
            {std::make_shared<engine::Sprite>(texture, engine::Rect{}, engine::Vector2{0.5f, 0},
                                              painted.picture.pixels_per_unit, name),
             painted.parallax});
    }
    return layers;
}

// The sky above the strips on a screen taller than 9:16: the back layer's top colour, up to
// the tallest view's top. Null when the back layer's top is not opaque (no sky to go on with).
std::shared_ptr<engine::Sprite> MakeSkyAbove(const PaintedLandscape& landscape) {
    if (landscape.layers.empty()) return nullptr;
    const engine::Bitmap& back = landscape.layers.front().picture.bitmap;
    if (back.width == 0 || back.height == 0) return nullptr;
    const uint32_t top = back.At(0, 0);
    if (engine::UnpackPixel(top).a != 255) return nullptr;
    // Drawn at its own size, so no scaling is asked of the renderer.
    constexpr float kPixelsPerUnit = 10;
    const int width = static_cast<int>(2 * ScreenLayout::kHalfWidth * kPixelsPerUnit) + 2;
    const int height = static_cast<int>(ScreenLayout::kTallestHalfHeight * kPixelsPerUnit);
    const std::string name = landscape.name + "_sky_above";
    auto texture = std::make_shared<engine::Texture>(
        std::make_shared<engine::Bitmap>(width, height, top), name);
    return std::make_shared<engine::Sprite>(texture, engine::Rect{}, engine::Vector2{0.5f, 0},
                                            kPixelsPerUnit, name);
}

engine::GameObject& BuildLandscape(const std::string& name, const std::vector<LayerArt>& layers,
                                   const std::shared_ptr<engine::Sprite>& sky_above,
                                   engine::Transform* parent) {
    engine::GameObject& root = engine::CreateGameObject(name, parent);
    if (sky_above && !layers.empty()) {
        // Behind the strips, from the back strip's top: a 9:16 screen's top bar covers it.
        engine::GameObject& sky = engine::CreateGameObject(sky_above->name, &root.transform());
        sky.transform().localPosition = {
            0, ScreenLayout::kPathY - kPathAboveBottom + layers.front().sprite->worldSize().y, 0};
        sky.AddComponent<engine::SpriteRenderer>(sky_above).sortingOrder = SortingOrder::kLandscape;
    }
    for (size_t i = 0; i < layers.size(); ++i) {
        engine::GameObject& layer_object =
            engine::CreateGameObject(layers[i].sprite->name, &root.transform());
        layer_object.transform().localPosition = {0, ScreenLayout::kPathY - kPathAboveBottom, 0};
        auto& renderer = layer_object.AddComponent<engine::SpriteRenderer>(layers[i].sprite);
        renderer.sortingOrder = SortingOrder::kLandscape + static_cast<int>(i);
        auto& layer = layer_object.AddComponent<ParallaxLayer>();
        layer.speedOffset = layers[i].parallax;
        layer.boundLayer = layers[i].sprite->worldSize();
    }
    return root;
}

}  // namespace

std::vector<std::string> LandscapeNames() {
    std::vector<std::string> names;
    for (const PaintedLandscape& landscape : ArtLibrary::Catalog().landscapes)
        names.push_back(landscape.name);
    return names;
}

void RegisterLandscapeTemplates() {
    for (const PaintedLandscape& landscape : ArtLibrary::Catalog().landscapes) {
        engine::Templates::Register(TemplateKeys::Landscape(landscape.name),
                                    [name = landscape.name, layers = MakeLayers(landscape),
                                     sky_above = MakeSkyAbove(landscape)](
                                        engine::Transform* parent) -> engine::GameObject& {
                                        return BuildLandscape(name, layers, sky_above, parent);
                                    });
    }
}
