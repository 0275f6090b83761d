// Text placed in the world, for the numbers that float up from a hit.
#include "engine/render/world_text.h"

namespace engine {

const std::vector<TextRun>& WorldText::runs() const {
    if (!parsed_ || parsed_text_ != text) {
        runs_ = ParseRichText(text);
        parsed_text_ = text;
        parsed_ = true;
    }
    return runs_;
}

}  // namespace engine
