// A frame's draw calls, kept so that the next frame draws again only where the picture changed.
// The calls of two frames are matched in order; the calls left unmatched mark the areas that
// may differ, and each area is drawn again whole, from the background up, clipped to itself.
// Where nothing moves, nothing is drawn.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/color.h"

namespace engine {

// The content a texture was made with: textures are never changed after they are made, so a
// call that names the same serial draws the same pixels even where a freed texture's address
// came back for a new one. A texture without a serial is never taken to be unchanged.
SDL_Texture* StampNewTexture(SDL_Texture* texture);

class DrawList {
  public:
    static constexpr int kMaxAreas = 6;

    void Clear();
    // The clip rect of the calls that follow, in viewport pixels; null for none.
    void Clip(const SDL_Rect* clip);
    void Fill(const SDL_FRect& rect, Color32 color);
    // Copies with the texture's blend mode, colour and alpha as they are set now.
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target,
              SDL_RendererFlip flip = SDL_FLIP_NONE);
    void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count);

    // Draws every call into the renderer's current viewport.
    void Draw(SDL_Renderer* renderer) const;
    // Draws every call that touches `area`, clipped to it.
    void Draw(SDL_Renderer* renderer, const SDL_Rect& area) const;

    // The areas of a viewport of that size where this list's picture may differ from the
    // picture `before` drew: none when they draw the same.
    void Differences(const DrawList& before, int width, int height,
                     std::vector<SDL_Rect>& areas) const;

    size_t size() const { return calls_.size(); }

  private:
    enum class Op : uint8_t { Fill, Copy, Geometry };
    struct Call {
        Op op = Op::Fill;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        Color32 color;  // the fill, or the texture's colour and alpha
        bool clipped = false;
        // A copy drawn scaled or flipped, or triangles: SDL's software renderer may place
        // their pixels a little differently when clipped, so an area that touches one takes
        // it whole.
        bool whole = false;
        bool whole_source = true;
        SDL_Texture* texture = nullptr;
        uintptr_t serial = 0;
        SDL_Rect source{};
        SDL_FRect target{};
        SDL_Rect clip{};
        int first_vertex = 0, vertex_count = 0;
        SDL_Rect bounds{};  // every pixel it may touch, its clip applied
    };

    bool Same(const Call& a, const DrawList& other, const Call& b) const;
    void Add(Call call, SDL_Rect bounds);
    void Run(SDL_Renderer* renderer, const Call& call) const;

    std::vector<Call> calls_;
    std::vector<SDL_Vertex> vertices_;
    bool clipped_ = false;
    SDL_Rect clip_{};
};

}  // namespace engine
