// Toggles a slot's marks.
#include "game/items/equipment/slot_marks.h"

#include <string>

namespace {
// A mark inside a hidden panel counts as not shown, even while its own switch is on.
bool IsShown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}
}  // namespace

// The outline and the plate exclude each other: level 0 shows the outline, another level shows the
// plate.
void SlotMarks::ShowWorn(int32_t level) {
    if (outline) outline->SetActive(level == 0);
    if (level_plate) level_plate->SetActive(level != 0);
    if (level_text) level_text->text = level != 0 ? std::to_string(level) : std::string();
}

void SlotMarks::SetHighlighted(bool on) {
    if (highlight) highlight->SetActive(on);
}

bool SlotMarks::IsOutlineShown() const {
    return IsShown(outline);
}

bool SlotMarks::IsHighlighted() const {
    return IsShown(highlight);
}

// The pointer leads into the label's own text, not a copy.
const std::string* SlotMarks::ShownLevel() const {
    return IsShown(level_plate) && level_text ? &level_text->text : nullptr;
}
