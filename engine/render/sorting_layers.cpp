// Sorting layers: the ordered names renderers draw by, back to front.
#include "engine/render/sorting_layers.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<std::string>& Layers() {
    // Built on first use, so it is ready even for calls made while other globals are being set up.
    static std::vector<std::string> layers{std::string(SortingLayers::kDefault)};
    return layers;
}

}  // namespace

void SortingLayers::Set(const std::vector<std::string>& back_to_front) {
    std::vector<std::string> layers;
    // The first of several repeats keeps its place: {"A", "B", "A"} ranks A before B.
    for (const std::string& name : back_to_front)
        if (std::find(layers.begin(), layers.end(), name) == layers.end()) layers.push_back(name);
    if (std::find(layers.begin(), layers.end(), kDefault) == layers.end())
        layers.insert(layers.begin(), std::string(kDefault));
    // The new list is finished before the old one is replaced, so passing Names() back in works.
    Layers() = std::move(layers);
}

const std::vector<std::string>& SortingLayers::Names() {
    return Layers();
}

int SortingLayers::IndexOf(std::string_view layer) {
    const auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), layer);
    // This second search always succeeds, because both the starting list and Set guarantee
    // "Default".
    if (it == layers.end()) it = std::find(layers.begin(), layers.end(), kDefault);
    return static_cast<int>(it - layers.begin());
}

}  // namespace engine
