// Rendered rich text: one texture per (markup, size, colour, bold, alignment, wrap width), kept
// while it is drawn and evicted a few seconds after its last use, so a counter that changes
// every frame costs one render per new value and no growth.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/color.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Fonts;

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    int pixel_size = 16;
    Color color;  // base colour of text outside colour spans; its alpha is applied when drawn
    bool bold = false;
    TextAlign align = TextAlign::Left;  // of the lines within the block
    // In pixels: a line breaks before a word that would run past it, and inside a word longer
    // than it. 0 breaks lines only at line breaks.
    int wrap_width = 0;
};

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

class TextCache {
  public:
    static constexpr int kEvictAfterFrames = 180;  // three seconds at 60 fps

    TextCache(SDL_Renderer* renderer, Fonts& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Null texture for empty text or when no font can be opened.
    TextTexture Get(std::string_view markup, const TextStyle& style);
    // Once per drawn frame: drops what was not used for kEvictAfterFrames frames.
    void EndFrame();
    size_t size() const { return entries_.size(); }

    // The cache's key, public for the hash's test.
    struct Key {
        std::string markup;
        uint32_t style = 0;  // size, bold and alignment packed
        uint32_t rgb = 0;
        int32_t wrap = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyView {
        std::string_view markup;
        uint32_t style = 0;
        uint32_t rgb = 0;
        int32_t wrap = 0;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const;
        size_t operator()(const Key& k) const {
            return (*this)(KeyView{k.markup, k.style, k.rgb, k.wrap});
        }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(const Key& a, const Key& b) const { return a == b; }
        bool operator()(const KeyView& a, const Key& b) const {
            return a.markup == b.markup && a.style == b.style && a.rgb == b.rgb && a.wrap == b.wrap;
        }
        bool operator()(const Key& a, const KeyView& b) const { return (*this)(b, a); }
    };

  private:
    struct Entry {
        TextTexture text;
        int64_t last_used = 0;
    };

    TextTexture Render(std::string_view markup, const TextStyle& style);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::unordered_map<Key, Entry, Hash, Equal> entries_;
    int64_t frame_ = 0;
};

}  // namespace engine
