// An animation clip: sprite frames at a frame rate, named events at clip times, and for clips
// made in code an optional sampler that poses the object (a scale pop, a colour flash).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {

class GameObject;

struct AnimationEvent {
    float time = 0;            // seconds from the clip's start
    std::string functionName;  // "StartAnimation", "ActionAnimation", "EndAnimation", or any
};

class AnimationClip : public Object {
  public:
    std::vector<std::shared_ptr<Sprite>> frames;
    float frameRate = 12;
    bool loop = false;
    // How long a clip without frames lasts; a clip with frames lasts frames / frameRate.
    float duration = 0;
    // Called each time the clip is posed, with t from 0 at the start to 1 at the end.
    std::function<void(GameObject&, float t)> sampler;

    float length() const;
    // Kept in time order, so a pass fires them in the order they are written on the clip.
    void AddEvent(float time, std::string function_name);
    const std::vector<AnimationEvent>& events() const { return events_; }
    // The frame showing at `time`; the last one from the end on; null without frames.
    const std::shared_ptr<Sprite>& FrameAt(float time) const;

  private:
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
