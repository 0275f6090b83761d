// Materials: named float parameters a drawing backend reads, such as how white a sprite flashes.
// Names become small stable ids once, so per-frame code sets parameters without string work.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// The parameters the sprite drawing reads: how white the sprite flashes (0 to 1), and how much
// of it shows from its left edge (0 to 1, a health bar's fill).
inline constexpr std::string_view kFlashAmount = "_FlashAmount";
inline constexpr std::string_view kFillAmount = "_FillAmount";

class Shader {
  public:
    // The same name always gives the same id, for the life of the process; ids start at 1.
    static int PropertyToID(std::string_view name);
    // Empty for an id no name was given.
    static std::string PropertyName(int id);
};

class Material : public Object {
  public:
    void SetFloat(int id, float value);
    void SetFloat(std::string_view property, float value) {
        SetFloat(Shader::PropertyToID(property), value);
    }
    // 0 for a parameter never set.
    float GetFloat(int id) const;
    bool HasProperty(int id) const;
    const std::vector<std::pair<int, float>>& properties() const { return floats_; }

    // A new material with the same parameters, for a renderer that must not share its changes.
    std::shared_ptr<Material> Clone() const;

  private:
    // Few parameters per material: a flat list beats a map and allocates only on first set.
    std::vector<std::pair<int, float>> floats_;
};

}  // namespace engine
