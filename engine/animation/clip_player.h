// The part the animator and the legacy animation share: plays one clip on its object, showing
// its frames on the object's SpriteRenderer and sending its events to the object's receivers.
//
// Events: those at the start time fire when a clip starts; after that each advance fires the
// events in (previous time, new time], so each fires once per pass however long the frame.
// A looping clip wraps and starts a new pass; a clip that does not loop holds its last frame.
// A clip started before the world's animation phase advances in that same frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

class ClipPlayer : public Behaviour {
  public:
    ~ClipPlayer() override;

    float speed = 1;  // a multiplier on game time; below 0 counts as 0

    // Final: being enabled is what puts a player in the animation system's list.
    void OnEnable() final;
    void OnDisable() final;

    // Called by the animation system once a frame with the frame's game time.
    void Advance(float dt);

  protected:
    // Poses the object at once; events at `time` fire on the next advance.
    void StartClip(std::shared_ptr<AnimationClip> clip, float time);
    void StopClip();

    const std::shared_ptr<AnimationClip>& playingClip() const { return clip_; }
    // Seconds into the current pass.
    float clipTime() const { return time_; }
    // Passes completed plus the share of the current one; 1 once a one-shot clip has ended.
    float normalizedTime() const;
    bool clipFinished() const { return finished_; }

  private:
    friend class AnimationSystem;
    void ApplyPose();
    void SendEvent(std::string_view function_name);
    bool FireEvents(const AnimationClip& clip, float from, float to, bool include_from);

    std::shared_ptr<AnimationClip> clip_;
    float time_ = 0;
    int passes_ = 0;
    bool start_pending_ = false;
    bool finished_ = false;
    uint32_t generation_ = 0;  // changes on every start, so an event that starts a clip is seen
    Ref<SpriteRenderer> renderer_;
    int system_index_ = -1;
};

}  // namespace engine
