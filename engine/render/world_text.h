// Text placed in the world, for the numbers that float up from a hit; drawn centred on its
// object. The markup is rich text, parsed again only when it changes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/sorting_layers.h"
#include "engine/text/rich_text.h"

namespace engine {

class WorldText : public Component {
  public:
    WorldText() = default;
    explicit WorldText(std::string markup) : text(std::move(markup)) {}

    std::string text;       // rich text
    Color color;            // of text outside colour spans, and multiplied over all of it
    float fontSize = 0.5f;  // world units from baseline to cap height
    bool bold = false;
    std::string sortingLayerName{SortingLayers::kDefault};
    int sortingOrder = 0;
    bool enabled = true;

    // The runs to draw; span colours are kept as written and tinted by `color` when drawn.
    const std::vector<TextRun>& runs() const;
    SortingKey sortingKey() const {
        return {SortingLayers::IndexOf(sortingLayerName), sortingOrder};
    }

  private:
    mutable std::string parsed_text_;
    mutable std::vector<TextRun> runs_;
    mutable bool parsed_ = false;
};

}  // namespace engine
