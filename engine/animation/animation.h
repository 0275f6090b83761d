// The legacy animation player for short hit clips: clips by name, played one at a time.
// A clip made in code can pose the object through its sampler instead of frames.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"

namespace engine {

class Animation : public ClipPlayer {
  public:
    // The clip Play() plays; the first one added unless set.
    std::shared_ptr<AnimationClip> clip;

    // A second clip under the same name replaces the first.
    void AddClip(std::shared_ptr<AnimationClip> added, std::string name);
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
    int GetClipCount() const { return static_cast<int>(clips_.size()); }

    // Starts from the beginning; false (and nothing changes) without such a clip.
    bool Play();
    bool Play(std::string_view name);
    void Stop();

    // Until a one-shot clip reaches its end; a looping clip plays until stopped.
    bool isPlaying() const { return playingClip() && !clipFinished(); }
    bool IsPlaying(std::string_view name) const;

  private:
    struct Named {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
    };
    std::vector<Named> clips_;
};

}  // namespace engine
