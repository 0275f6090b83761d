// What an equipment slot shows besides the worn item: the faint outline of the kind it takes
// while empty, the worn item's level on a plate, and the glow while an item it takes is held.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

struct SlotMarks {
    engine::Ref<engine::GameObject> outline;
    engine::Ref<engine::GameObject> highlight;
    engine::Ref<engine::GameObject> level_plate;
    engine::Ref<engine::Text> level_text;

    // 0: empty.
    void ShowWorn(int32_t level);
    void SetHighlighted(bool on);
    bool IsOutlineShown() const;
    bool IsHighlighted() const;
    // The level number shown, or null when none shows.
    const std::string* ShownLevel() const;
};
