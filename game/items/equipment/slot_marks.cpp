// Toggles a slot's marks; each is switched only when it changes.
#include "game/items/equipment/slot_marks.h"

#include <string>

namespace {
void SetShown(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object && object->activeSelf() != on) object->SetActive(on);
}

bool IsShown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}
}  // namespace

void SlotMarks::ShowWorn(int32_t level) {
    SetShown(outline, level == 0);
    SetShown(level_plate, level != 0);
    if (level_text) level_text->text = level != 0 ? std::to_string(level) : std::string();
}

void SlotMarks::SetHighlighted(bool on) {
    SetShown(highlight, on);
}

bool SlotMarks::IsOutlineShown() const {
    return IsShown(outline);
}

bool SlotMarks::IsHighlighted() const {
    return IsShown(highlight);
}

const std::string* SlotMarks::ShownLevel() const {
    return IsShown(level_plate) && level_text ? &level_text->text : nullptr;
}
