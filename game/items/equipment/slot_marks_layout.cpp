// A slot's outline, glow and level plate, sized to the slot.
#include "game/items/equipment/slot_marks_layout.h"

#include "engine/ui/image.h"
#include "game/art/art_library.h"
#include "game/items/inventory/inventory_parts.h"
#include "game/ui/ui_build.h"

namespace SlotMarksLayout {
namespace {
engine::Image& MakeMark(engine::Transform& panel, const std::string& name, engine::Vector2 at,
                        engine::Vector2 size, const char* sprite) {
    engine::Image& mark = UIBuild::MakeImage(name, panel, at, size, ArtLibrary::GetSprite(sprite));
    mark.raycastTarget = false;
    return mark;
}
}  // namespace

void MakeBehindIcon(engine::Transform& panel, const std::string& name, engine::Vector2 at,
                    float size, const char* outline_sprite, SlotMarks& marks) {
    const float drawn = size * 0.8f;
    marks.outline =
        &MakeMark(panel, name + "Outline", at, {drawn, drawn}, outline_sprite).gameObject();
    engine::GameObject& glow =
        MakeMark(panel, name + "Highlight", at, {size, size}, "slot_highlight").gameObject();
    glow.SetActive(false);
    marks.highlight = &glow;
}

void MakeOverIcon(engine::Transform& panel, const std::string& name, engine::Vector2 at, float size,
                  SlotMarks& marks) {
    using namespace InventoryParts;
    const engine::Vector2 plate_at{at.x + size / 2 - kLevelPlateSize.x / 2 - 0.04f,
                                   at.y - size / 2 + kLevelPlateSize.y / 2 + 0.04f};
    engine::Image& plate =
        MakeMark(panel, name + "Level", plate_at, kLevelPlateSize, "level_plate");
    marks.level_text =
        &UIBuild::MakeText("Text", plate.transform(), {0, 0}, kLevelPlateSize, "", kLevelUiTextSize,
                           false, engine::Color::FromHex(kLevelTextColor));
    plate.gameObject().SetActive(false);
    marks.level_plate = &plate.gameObject();
}

}  // namespace SlotMarksLayout
