// A slot's frame, outline, glow, icon and level plate, sized to the slot.
#include "game/items/equipment/slot_marks_layout.h"

#include <algorithm>

#include "game/art/art_library.h"
#include "game/framework/animation/fit_image_render.h"
#include "game/items/inventory/inventory_parts.h"
#include "game/kit/ui_build.h"

namespace SlotMarksLayout {
namespace {
// Marks are decoration: raycastTarget is off so that a press goes through them to whatever lies
// beneath.
engine::Image& MakeMark(engine::Transform& panel, const std::string& name, engine::Vector2 at,
                        engine::Vector2 size, const char* sprite) {
    engine::Image& mark = UIBuild::MakeImage(name, panel, at, size, ArtLibrary::GetSprite(sprite));
    mark.raycastTarget = false;
    return mark;
}
}  // namespace

// Fills all four references in `marks`, so the caller can later switch them through SlotMarks, and
// returns only the icon. The frame is not handed back, since nothing here changes it after it is
// made.
engine::Image& MakeSlot(engine::Transform& panel, const std::string& name, engine::Vector2 at,
                        float size, const char* outline_sprite, SlotMarks& marks,
                        std::optional<engine::Vector2> fit_box) {
    UIBuild::MakeImage(name + "Frame", panel, at, {size, size},
                       ArtLibrary::GetSprite("slot_empty"));
    // The outline and icon take 80% of the slot: a slot of size 1 draws them 0.8 wide, leaving 0.1
    // of frame on each side.
    const float drawn = size * 0.8f;
    marks.outline =
        &MakeMark(panel, name + "Outline", at, {drawn, drawn}, outline_sprite).gameObject();
    engine::GameObject& glow =
        MakeMark(panel, name + "Highlight", at, {size, size}, "slot_highlight").gameObject();
    glow.SetActive(false);
    marks.highlight = &glow;

    engine::Image& icon = UIBuild::MakeImage(name, panel, at, {drawn, drawn}, nullptr);
    icon.preserveAspect = true;
    // Only a slot with a box gets the fitting component. UIMid::SetEquipment looks for it and
    // skips the fit when it is absent.
    if (fit_box) icon.gameObject().AddComponent<FitImageRender>().size = *fit_box;
    icon.gameObject().SetActive(false);

    using InventoryParts::kLevelPlateSize;
    // Bottom right corner, inset by 0.04. For a slot of size 1 centred on (0, 0), the plate's
    // right edge lies at x = 0.46 and its bottom edge at y = -0.46, whatever the plate's size.
    const engine::Vector2 plate_at{at.x + size / 2 - kLevelPlateSize.x / 2 - 0.04f,
                                   at.y - size / 2 + kLevelPlateSize.y / 2 + 0.04f};
    const LevelPlate plate = MakeLevelPlate(panel, name + "Level", plate_at);
    marks.level_text = plate.text;
    marks.level_plate = plate.plate;
    return icon;
}

LevelPlate MakeLevelPlate(engine::Transform& parent, const std::string& name, engine::Vector2 at) {
    using namespace InventoryParts;
    engine::Image& plate = MakeMark(parent, name, at, kLevelPlateSize, "level_plate");
    // The text is a child of the plate, so hiding the plate hides the number too. Its box is at
    // least one text size high, even when the plate is lower than that.
    engine::Text& text =
        UIBuild::MakeText("Text", plate.transform(), {0, 0},
                          {kLevelPlateSize.x, std::max(kLevelPlateSize.y, kLevelUiTextSize)}, "",
                          kLevelUiTextSize, false, engine::Color::FromHex(kLevelTextColor));
    plate.gameObject().SetActive(false);
    return {&plate.gameObject(), &text};
}

}  // namespace SlotMarksLayout
