// The game's typeface (DotGothic16, else DejaVu Sans), opened through SDL2_ttf once per pixel
// size. The font folder is $BRINDLEMOOR_FONT_DIR when set, else the system's font folders.
#pragma once

#include <map>
#include <optional>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Fonts {
  public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Null when the font file cannot be opened (said once in the log); text is then not drawn.
    TTF_Font* Get(int pixel_size, bool bold);

    // The face's proportions per pixel of font size, measured once, so a text sized by its line
    // or by its capitals fits its box whichever face was found.
    struct Metrics {
        float line_skip = 1.164f;  // one line
        float cap_height = 0.73f;  // a capital letter
    };
    const Metrics& FaceMetrics();

  private:
    std::map<std::pair<int, bool>, TTF_Font*> opened_;
    bool warned_ = false;
    std::optional<Metrics> metrics_;
};

}  // namespace engine
