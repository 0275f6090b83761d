// Grouping the frames of an art file into clips, keeping file order inside each clip.
#include "game/art/art_animation.h"

#include <algorithm>
#include <cctype>

// Sorts the frames of a parsed art file into named clips by stripping a trailing frame number from
// each frame's name, and finds a clip by that name afterwards.
const std::vector<engine::Bitmap>* Animation::Clip(const std::string& name) const {
    const auto it = clips.find(name);
    return it == clips.end() ? nullptr : &it->second;
}

std::string ClipName(const std::string& frame_name) {
    const size_t underscore = frame_name.rfind('_');
    // With nothing after the last underscore, all_of would be true of an empty range and "walk_"
    // would become "walk", so such a name is kept whole.
    if (underscore == std::string::npos || underscore + 1 == frame_name.size()) return frame_name;
    const bool numbered = std::all_of(frame_name.begin() + underscore + 1, frame_name.end(),
                                      [](unsigned char c) { return std::isdigit(c) != 0; });
    return numbered ? frame_name.substr(0, underscore) : frame_name;
}

Animation GroupClips(const engine::PixelArt& art) {
    Animation animation;
    animation.pixels_per_unit = static_cast<float>(art.pixels_per_unit);
    for (const auto& [name, frame] : art.frames) animation.clips[ClipName(name)].push_back(frame);
    return animation;
}
