// The path the player writes in the save transfer panel: typed text applied to it, and the
// end of it that fits the field.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The longest path kept; what is typed beyond it is dropped.
inline constexpr std::size_t kMaxPathBytes = 4096;

// Applies a frame's typed text (engine::Input::inputString): characters are added, a '\b'
// takes the last character away (a whole UTF-8 sequence), other control characters are
// dropped. Answers whether a return ('\n') was typed.
bool EditPath(std::string& path, std::string_view typed);

// The end of `path` in at most `max_characters` characters, "…" in front when it was cut.
std::string PathTail(std::string_view path, std::size_t max_characters);
