// Draws a world as the player sees it into any SDL renderer: the letterbox bars, the camera's
// background, sprites, world texts and particles sorted by layer and order, then UI canvases.
// The window and the headless screenshots both draw through this one class. On a software
// renderer, which keeps its output between frames, each frame draws again only where its calls
// differ from the last frame's (draw_list.h). On any renderer the calls at the bottom of the
// frame that have stayed the same for a while (the still landscape) are drawn once into a layer
// of their own, which a frame then copies in one go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/backend/render/blit_cache.h"
#include "engine/backend/render/draw_list.h"
#include "engine/backend/render/fonts.h"
#include "engine/backend/render/text_cache.h"
#include "engine/backend/render/texture_cache.h"
#include "engine/backend/render/view.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/ui_order.h"

namespace engine {

class Component;
class GameObject;

class SceneRenderer {
  public:
    explicit SceneRenderer(SDL_Renderer* renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws the current world's loaded scenes into an output of that size; does not present.
    // False, with nothing drawn, when there is no scene to draw (no world, or no camera to see
    // one): such a frame would be all letterbox, and is never to be shown.
    bool Draw(int output_width, int output_height);

    // The viewport of the last Draw, in output pixels.
    const Viewport& viewport() const { return viewport_; }

    // The output may have lost the last frame (a window shown, exposed or resized), or the
    // renderer its target textures: the next Draw draws it all, and makes the layer anew.
    void Invalidate() {
        retained_ = false;
        layer_calls_ = 0;
    }

  private:
    enum class Kind { Sprite, Text, Particles };
    struct Item {
        SortingKey key;
        int sequence = 0;  // scene order breaks ties, so equal keys draw as the tree lists them
        Kind kind = Kind::Sprite;
        const Component* component = nullptr;
    };

    void Collect(const GameObject& object);
    void DrawItem(const Item& item);
    // Puts the frame's calls on the output: all of them, or only where they changed.
    void Output();
    // Draws the frame within an area of the viewport, the layer's calls by copying it.
    void DrawArea(const SDL_Rect& area);
    // Keeps the still calls at the bottom of the frame in the layer, once they have been still
    // for a while; drops it when one of them changes.
    void UpdateLayer();

    SDL_Renderer* renderer_;
    Fonts fonts_;
    TextureCache textures_;
    BlitCache blits_;
    TextCache texts_;
    Viewport viewport_;
    WorldView view_;
    std::vector<Item> items_;  // both kept between frames: no allocation once warm
    std::vector<UIElement> ui_elements_;
    DrawList draws_;  // this frame's calls
    DrawList drawn_;  // the calls of the picture the output holds
    std::vector<SDL_Rect> changed_;
    SDL_Texture* layer_ = nullptr;  // the first `layer_calls_` calls of `layer_list_`, drawn
    DrawList layer_list_;
    size_t layer_calls_ = 0;
    size_t still_calls_ = 0;  // the first calls the same as the last frame's and kept still
    int still_frames_ = 0;    // frames that has lasted
    // The lowest call changed in this stretch of frames and in the one before.
    size_t changed_now_ = SIZE_MAX, changed_before_ = SIZE_MAX;
    int recent_frames_ = 0;
    bool no_layer_ = false;  // the renderer cannot draw into a texture
    bool software_ = false;
    bool retained_ = false;  // the output holds `drawn_`'s picture
    int output_width_ = 0, output_height_ = 0;
};

}  // namespace engine
