// Draws a world as the player sees it into any SDL renderer: the letterbox bars, the camera's
// background, sprites, world texts and particles sorted by layer and order, then UI canvases.
// The window and the headless screenshots both draw through this one class. On a software
// renderer, which keeps its output between frames, each frame draws again only where its calls
// differ from the last frame's (draw_list.h).
#pragma once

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

    // The output may have lost the last frame (a window shown, exposed or resized): the next
    // Draw draws it all.
    void Invalidate() { retained_ = false; }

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
    bool software_ = false;
    bool retained_ = false;  // the output holds `drawn_`'s picture
    int output_width_ = 0, output_height_ = 0;
};

}  // namespace engine
