// A copy of the held inventory node drawn above the interface: the panels are interface and
// always cover world sprites, so without it an item carried onto a slot or the bin disappears.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/world_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class HeldNodeView : public engine::Behaviour {
  public:
    // Scene data: an image on a canvas above the panels, not a raycast target.
    engine::Ref<engine::Image> image;
    // The held item's level plate and number, over the copy as over the node.
    engine::Ref<engine::GameObject> level_plate;
    engine::Ref<engine::Text> level_text;

  protected:
    void LateUpdate() override;

  private:
    void ShowLevel(const engine::WorldText* label);
};
