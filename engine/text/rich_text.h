// Rich text: `<color=#RRGGBB>` / `<color=#RRGGBBAA>` spans, parsed once into coloured runs.
// Anything that is not a well-formed tag is kept as visible text, so no character is ever lost.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct TextRun {
    std::string text;
    Color color;             // the span's colour, or the base colour outside any span
    bool has_color = false;  // inside a colour span

    bool operator==(const TextRun&) const = default;
};

// Spans nest; an unclosed span runs to the end; a `</color>` with no open span is plain text.
// Neighbouring runs of the same colour are merged and empty runs are left out.
std::vector<TextRun> ParseRichText(std::string_view markup, Color base = {});

// The text as it reads on screen, tags removed.
std::string StripRichText(std::string_view markup);

}  // namespace engine
