// The animator: named states, each playing a clip, switched by Play. The first state added is
// the one it starts in. Frames go to the object's SpriteRenderer; events to its receivers.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"

namespace engine {

struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0;  // grows by 1 each pass of a looping state; 1 at a one-shot's end
    float length = 0;          // of one pass, in seconds
    bool loop = false;

    bool IsName(std::string_view name) const;
};

class Animator : public ClipPlayer {
  public:
    // Stable for a name across runs and machines.
    static int StringToHash(std::string_view name);

    // Returns the state's hash. Adding a name again replaces its clip.
    int AddState(std::string_view name, std::shared_ptr<AnimationClip> clip);
    bool HasState(int hash) const;

    // Starts the state from `normalizedTime` of its clip, even when it is already playing.
    // Only layer 0 exists; an unknown state or layer is logged and ignored.
    void Play(int hash, int layer = 0, float normalizedTime = 0);
    void Play(std::string_view name, int layer = 0, float normalizedTime = 0) {
        Play(StringToHash(name), layer, normalizedTime);
    }

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

  private:
    struct State {
        int hash = 0;
        std::string name;
        std::shared_ptr<AnimationClip> clip;
    };
    const State* FindState(int hash) const;

    std::vector<State> states_;
    int current_hash_ = 0;
};

}  // namespace engine
