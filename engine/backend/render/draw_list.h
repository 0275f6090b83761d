// A frame's draw calls, kept so that the next frame draws again only where the picture changed.
// The calls of two frames are matched in order; the calls left unmatched mark the areas that
// may differ, and each area is drawn again whole, from the background up, clipped to itself.
// Where nothing moves, nothing is drawn. No call is drawn where an opaque call after it covers
// it: it would only be painted over.
#pragma once

#include <SDL.h>

#include <cstddef>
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
    // Draws the calls from `first` up to `end` that touch `area`, clipped to it, as if the
    // list ended there.
    void Draw(SDL_Renderer* renderer, const SDL_Rect& area, size_t first = 0,
              size_t end = SIZE_MAX) const;

    // How many of the first calls are the same as `other`'s first calls.
    size_t SamePrefix(const DrawList& other) const;
    // Whether the first call sets every pixel of a viewport of that size: what the calls draw
    // then does not depend on what was there before.
    bool Opens(int width, int height) const;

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
        // The pixels it sets whatever was under them (an opaque fill or an unblended 1:1 copy
        // at whole pixels), its clip applied; empty for a call that blends.
        SDL_Rect cover{};
    };

    bool Same(const Call& a, const DrawList& other, const Call& b) const;
    void Add(Call call, SDL_Rect bounds);
    void Run(SDL_Renderer* renderer, const Call& call) const;
    // Draws call `index` where it shows in `shown`, leaving out what the opaque calls after it
    // cover before `end`; a call that must be drawn whole is drawn within `clip` if anything of it
    // shows.
    void RunShown(SDL_Renderer* renderer, size_t index, size_t end, const SDL_Rect& shown,
                  const SDL_Rect& clip) const;

    std::vector<Call> calls_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<size_t> covering_;  // the calls with a cover, in order
    bool clipped_ = false;
    SDL_Rect clip_{};
};

}  // namespace engine
