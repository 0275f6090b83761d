// Holds the world's template registry and its pending asynchronous loads, and completes the
// loads that are due in the animation phase of the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/core/world.h"

namespace engine {

class AssetsSystem : public FrameSystem {
  public:
    AssetsSystem();
    ~AssetsSystem() override;
    // Throws std::logic_error when no world exists.
    static AssetsSystem& Current();
    static bool Exists() { return instance_ != nullptr; }

    void Animate() override;

    void Register(std::string key, TemplateBuild build);
    const TemplateBuild* Find(const std::string& key) const;

    struct Request {
        std::string key;
        Ref<GameObject> parent;
        bool has_parent = false;
        int64_t due_frame = 0;
        std::function<void(GameObject*)> callback;
    };
    void Queue(Request request);

  private:
    void Complete(Request& request);

    static inline AssetsSystem* instance_ = nullptr;
    std::map<std::string, TemplateBuild, std::less<>> templates_;
    std::vector<Request> requests_;
};

}  // namespace engine
