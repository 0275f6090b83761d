/*
 * Stacks three flat images on one centre, from the back forward: a dim cover, the edge colour at
 * full frame size, and a smaller face that leaves the edge showing as a border.
 */
#include "game/kit/dialogs/modal_frame.h"

#include "engine/core/color.h"
#include "engine/ui/image.h"
#include "game/art/art_library.h"
#include "game/kit/screen_layout.h"
#include "game/kit/ui_build.h"

namespace {

constexpr engine::Color kDim{0, 0, 0, 0.7f};
constexpr engine::Color kFrameEdge{0.55f, 0.42f, 0.2f, 1};
constexpr engine::Color kFrameColor{0.2f, 0.16f, 0.13f, 1};
constexpr float kEdge = 0.08f;

}  // namespace

void MakeModalFrame(engine::Transform& root, engine::Vector2 frame_size) {
    const auto white = ArtLibrary::WhiteSprite();
    UIBuild::MakeImage("Backdrop", root, {0, 0},
                       {ScreenLayout::kCoverWidth, ScreenLayout::kCoverHeight}, white, kDim)
        .raycastTarget = true;
    UIBuild::MakeImage("FrameEdge", root, {0, 0}, frame_size, white, kFrameEdge);
    // A frame of 8 by 6 gets a face of 7.84 by 5.84, so 0.08 of the edge shows on each side.
    UIBuild::MakeImage("Frame", root, {0, 0}, {frame_size.x - 2 * kEdge, frame_size.y - 2 * kEdge},
                       white, kFrameColor);
}
