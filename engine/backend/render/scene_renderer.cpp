// Draws a world as the player sees it: bars, background, sorted world items, then UI canvases.
#include "engine/backend/render/scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/render/draw_context.h"
#include "engine/backend/render/ui_painter.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"

namespace engine {
namespace {

// The sign of the scale is dropped here, since a mirrored sprite covers the same area; DrawItem
// turns it into a flip. The pivot is a fraction of the size counted from the bottom left, while
// pixel rows count down, hence 1 - pivot.y. A 2 by 1 unit sprite at 32 pixels per unit is 64 by
// 32, and with pivot (0.5, 0) its rectangle starts 32 left of and 32 above the position, so it
// stands on that point.
PixelRect SpriteRect(const WorldView& view, const Sprite& sprite, Vector3 position, Vector3 scale) {
    const Vector2 size = sprite.worldSize();
    const float width = size.x * std::abs(scale.x) * view.pixels_per_unit;
    const float height = size.y * std::abs(scale.y) * view.pixels_per_unit;
    const Vector2 at = view.ToPixels(position.xy());
    return {at.x - sprite.pivot.x * width, at.y - (1 - sprite.pivot.y) * height, width, height};
}

// Still this many frames, the bottom of the picture is drawn into the layer: a tween that stops
// for a frame or two is not worth a layer.
constexpr int kLayerAfterFrames = 20;
// Fewer still calls than this are not worth the layer's copy.
constexpr size_t kLayerCalls = 3;
// The layer keeps below the lowest call changed within about this many frames: a picture that
// holds still for a moment keeps out of it what moves now and then (the scrolling hills).
constexpr int kRecentFrames = 300;

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), blits_(renderer), texts_(renderer, fonts_) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SceneRenderer::~SceneRenderer() {
    if (layer_) SDL_DestroyTexture(layer_);
}

// Walks the tree parent first, so with equal sorting keys a child draws over its parent. An
// inactive object ends the walk for its whole subtree.
void SceneRenderer::Collect(const GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        const Component* c = component.get();
        if (c->IsDestroyed()) continue;
        // The list's size before the push serves as a rising, unique number; components that are
        // skipped use none up.
        const int sequence = static_cast<int>(items_.size());
        if (auto* sprite = dynamic_cast<const SpriteRenderer*>(c)) {
            // DrawItem dereferences the sprite unchecked and relies on this test.
            if (sprite->enabled && sprite->sprite)
                items_.push_back({sprite->sortingKey(), sequence, Kind::Sprite, c});
        } else if (auto* text = dynamic_cast<const WorldText*>(c)) {
            if (text->enabled && !text->text.empty())
                items_.push_back({text->sortingKey(), sequence, Kind::Text, c});
        } else if (auto* particles = dynamic_cast<const ParticleSystem*>(c)) {
            if (particles->enabled() && particles->particleCount() > 0)
                items_.push_back({particles->sortingKey(), sequence, Kind::Particles, c});
        }
    }
    for (const auto& child : object.children()) Collect(*child);
}

bool SceneRenderer::Draw(int output_width, int output_height) {
    // Without a camera the frame would be all letterbox: the output keeps its last frame.
    if (!World::Exists() || !Camera::main()) return false;
    const Viewport viewport = LetterboxViewport(output_width, output_height);
    if (viewport.x != viewport_.x || viewport.y != viewport_.y ||
        viewport.width != viewport_.width || viewport.height != viewport_.height ||
        output_width != output_width_ || output_height != output_height_)
        Invalidate();
    viewport_ = viewport;
    output_width_ = output_width;
    output_height_ = output_height;
    view_ = WorldView::FromMainCamera(viewport_);

    draws_.Clear();
    DrawContext context{renderer_, view_, textures_, blits_, texts_, fonts_, draws_};
    FillPixelRect(context, {0, 0, view_.width, view_.height}, view_.background);
    items_.clear();
    for (Scene* scene : SceneManager::LoadedScenes())
        for (const auto& root : scene->GetRootGameObjects()) Collect(*root);
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.key != b.key ? a.key < b.key : a.sequence < b.sequence;
    });
    for (const Item& item : items_) DrawItem(item);
    DrawCanvases(context, ui_elements_);

    Output();
    std::swap(draws_, drawn_);
    // A GPU renderer's back buffer is undefined after a present, and drawing into a kept
    // texture costs a CPU rasteriser more than it saves: it draws each frame whole.
    retained_ = software_;

    textures_.EndFrame();
    blits_.EndFrame();
    texts_.EndFrame();
    return true;
}

void SceneRenderer::Output() {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Rect area{viewport_.x, viewport_.y, viewport_.width, viewport_.height};
    // A GPU renderer draws each frame whole: over the layer, when it has one.
    if (retained_ || !software_) UpdateLayer();
    if (retained_) {
        draws_.Differences(drawn_, viewport_.width, viewport_.height, changed_);
        if (changed_.empty()) return;
        SDL_RenderSetViewport(renderer_, &area);
        for (const SDL_Rect& changed : changed_) DrawArea(changed);
        SDL_RenderSetViewport(renderer_, nullptr);
        return;
    }
    // An opaque background over the whole output hides the clear: a software renderer would
    // only fill every pixel twice.
    const bool covered = view_.background.ToBytes().a == 255 && viewport_.x == 0 &&
                         viewport_.y == 0 && viewport_.width == output_width_ &&
                         viewport_.height == output_height_;
    if (!covered) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);  // the letterbox bars
        SDL_RenderClear(renderer_);
    }
    SDL_RenderSetViewport(renderer_, &area);
    DrawArea({0, 0, viewport_.width, viewport_.height});
    SDL_RenderSetViewport(renderer_, nullptr);
}

void SceneRenderer::DrawArea(const SDL_Rect& area) {
    if (layer_calls_ > 0) {
        SDL_RenderSetClipRect(renderer_, &area);
        SDL_RenderCopy(renderer_, layer_, &area, &area);
    }
    draws_.Draw(renderer_, area, layer_calls_);
}

void SceneRenderer::UpdateLayer() {
    const size_t same = draws_.SamePrefix(drawn_);
    if (same < draws_.size()) changed_now_ = std::min(changed_now_, same);
    if (++recent_frames_ >= kRecentFrames) {
        recent_frames_ = 0;
        changed_before_ = changed_now_;
        changed_now_ = SIZE_MAX;
    }
    const size_t still = std::min({same, changed_now_, changed_before_});
    still_frames_ = still == still_calls_ ? still_frames_ + 1 : 0;
    still_calls_ = still;
    if (layer_calls_ > 0 && draws_.SamePrefix(layer_list_) >= layer_calls_) return;
    layer_calls_ = 0;
    if (no_layer_ || still_frames_ < kLayerAfterFrames || still < kLayerCalls ||
        !draws_.Opens(viewport_.width, viewport_.height))
        return;
    int width = 0, height = 0;
    if (layer_) SDL_QueryTexture(layer_, nullptr, nullptr, &width, &height);
    if (!layer_ || width != viewport_.width || height != viewport_.height) {
        if (layer_) SDL_DestroyTexture(layer_);
        // The output's own format, so that each call blends into the layer as into the output.
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        const Uint32 format =
            window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_ARGB8888};
        layer_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, viewport_.width,
                                   viewport_.height);
        // A renderer without target textures draws every call, and is not asked each frame.
        no_layer_ = layer_ == nullptr;
        if (!layer_) return;
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
    }
    if (SDL_SetRenderTarget(renderer_, layer_) != 0) {
        no_layer_ = true;
        return;
    }
    draws_.Draw(renderer_, {0, 0, viewport_.width, viewport_.height}, 0, still);
    SDL_SetRenderTarget(renderer_, nullptr);
    layer_list_ = draws_;
    layer_calls_ = still;
}

void SceneRenderer::DrawItem(const Item& item) {
    DrawContext context{renderer_, view_, textures_, blits_, texts_, fonts_, draws_};
    switch (item.kind) {
        case Kind::Sprite: {
            const auto& renderer = static_cast<const SpriteRenderer&>(*item.component);
            const Transform& transform = renderer.transform();
            const Vector3 scale = transform.lossyScale();
            SpriteDraw draw;
            draw.color = renderer.color;
            draw.flip_x = renderer.flipX != (scale.x < 0);
            draw.flip_y = renderer.flipY != (scale.y < 0);
            ReadMaterial(renderer.material.get(), draw);
            DrawSprite(context, *renderer.sprite,
                       SpriteRect(view_, *renderer.sprite, transform.position(), scale), draw);
            break;
        }
        case Kind::Text: {
            const auto& text = static_cast<const WorldText&>(*item.component);
            // Rendered at the unscaled size: a popping number scales the texture, not the cache.
            TextStyle style;
            style.pixel_size = static_cast<int>(std::lround(text.fontSize * view_.pixels_per_unit /
                                                            fonts_.FaceMetrics().cap_height));
            style.bold = text.bold;
            style.align = TextAlign::Center;
            const TextTexture rendered = texts_.Get(text.text, style);
            if (!rendered.texture) break;
            const Vector3 scale = text.transform().lossyScale();
            const float width = rendered.width * std::abs(scale.x);
            const float height = rendered.height * std::abs(scale.y);
            const Vector2 at = view_.ToPixels(text.transform().position().xy());
            const Color32 c = text.color.ToBytes();
            SDL_SetTextureColorMod(rendered.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(rendered.texture, c.a);
            const SDL_FRect target{at.x - width / 2, at.y - height / 2, width, height};
            draws_.Copy(rendered.texture, nullptr, target);
            break;
        }
        case Kind::Particles: {
            const auto& system = static_cast<const ParticleSystem&>(*item.component);
            for (const Particle& p : system.particles()) {
                const float side = p.size * view_.pixels_per_unit;
                const Vector2 at = view_.ToPixels(p.position);
                const PixelRect where{at.x - side / 2, at.y - side / 2, side, side};
                if (system.sprite) {
                    SpriteDraw draw;
                    draw.color = p.color;
                    DrawSprite(context, *system.sprite, where, draw);
                } else {
                    FillPixelRect(context, where, p.color);
                }
            }
            break;
        }
    }
}

}  // namespace engine
