// A save's text read field by field, so that one odd value costs that value and never the rest
// of the progress. The fields are UserData's list (UserData::Fields): a field added there is
// read, written and fitted like every other.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/save/user_data.h"

struct SaveReading {
    std::optional<UserData> progress;  // none: the text is no JSON object
    std::vector<std::string> fitted;   // a line per value not read as it was written
    std::size_t save_keys = 0;         // how many of the save's keys the object holds
};

// A number outside its field's range reads as the nearest end, and one with a fraction for a
// whole number as its whole part; a value of the wrong kind reads as the field's default, and a
// list element of the wrong kind is left out. Unknown keys, and whatever lies under them however
// deep, are passed by; so is what lies deeper than a JSON document may be under a known one.
SaveReading ReadSave(std::string_view text);
