// The game's typeface, DejaVu Sans regular and bold, opened through SDL2_ttf once per pixel size.
// The font folder is $BRINDLEMOOR_FONT_DIR when set, else the system's DejaVu folder.
#pragma once

#include <map>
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

  private:
    std::map<std::pair<int, bool>, TTF_Font*> opened_;
    bool warned_ = false;
};

}  // namespace engine
