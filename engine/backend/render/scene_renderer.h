// Draws a world as the player sees it into any SDL renderer: the letterbox bars, the camera's
// background, sprites, world texts and particles sorted by layer and order, then UI canvases.
// The window and the headless screenshots both draw through this one class.
#pragma once

#include <vector>

#include "engine/backend/render/blit_cache.h"
#include "engine/backend/render/fonts.h"
#include "engine/backend/render/text_cache.h"
#include "engine/backend/render/texture_cache.h"
#include "engine/backend/render/view.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/ui_order.h"

struct SDL_Renderer;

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

    SDL_Renderer* renderer_;
    Fonts fonts_;
    TextureCache textures_;
    BlitCache blits_;
    TextCache texts_;
    Viewport viewport_;
    WorldView view_;
    std::vector<Item> items_;  // both kept between frames: no allocation once warm
    std::vector<UIElement> ui_elements_;
};

}  // namespace engine
