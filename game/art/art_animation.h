// Animated art in memory: named clips of frames, as read from a multi-frame art file.
// Frames named "walk_0", "walk_1" … form the clip "walk"; a name without "_N" is a clip alone.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/pixel_art.h"

struct Animation {
    std::map<std::string, std::vector<engine::Bitmap>> clips;
    float pixels_per_unit = engine::PixelArt::kDefaultPixelsPerUnit;

    // Null when there is no clip of that name.
    const std::vector<engine::Bitmap>* Clip(const std::string& name) const;
};

// The clip a frame belongs to: "attack_3" -> "attack", "idle" -> "idle".
std::string ClipName(const std::string& frame_name);

Animation GroupClips(const engine::PixelArt& art);
