// Sorting layers: the ordered names renderers draw by, back to front. "Default" always exists.
// The game sets the whole order once at start; it is project setup, not world state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
  public:
    static constexpr std::string_view kDefault = "Default";

    // Back to front. "Default" goes first when the list leaves it out; repeats are dropped.
    static void Set(const std::vector<std::string>& back_to_front);
    static const std::vector<std::string>& Names();
    // The draw rank of a layer; an unknown name draws as "Default".
    static int IndexOf(std::string_view layer);
};

// Where a renderer draws: its layer first, then its order inside the layer.
struct SortingKey {
    int layer = 0;
    int order = 0;

    auto operator<=>(const SortingKey&) const = default;
};

}  // namespace engine
