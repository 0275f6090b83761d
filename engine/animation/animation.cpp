// The legacy animation player for short hit clips: clips by name, played one at a time.
#include "engine/animation/animation.h"

#include <algorithm>

namespace engine {

void Animation::AddClip(std::shared_ptr<AnimationClip> added, std::string name) {
    if (!added) return;
    // Only an empty default is filled, and `added` is copied because the list below still takes
    // it; replacing a named clip later leaves this default as it was.
    if (!clip) clip = added;
    auto it = std::find_if(clips_.begin(), clips_.end(), [&](auto& c) { return c.name == name; });
    if (it != clips_.end())
        it->clip = std::move(added);
    else
        clips_.push_back({std::move(name), std::move(added)});
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
    auto it = std::find_if(clips_.begin(), clips_.end(), [&](auto& c) { return c.name == name; });
    return it == clips_.end() ? nullptr : it->clip;
}

bool Animation::Play() {
    if (!clip) return false;
    StartClip(clip, 0);
    return true;
}

bool Animation::Play(std::string_view name) {
    std::shared_ptr<AnimationClip> found = GetClip(name);
    if (!found) return false;
    StartClip(std::move(found), 0);
    return true;
}

void Animation::Stop() {
    StopClip();
}

bool Animation::IsPlaying(std::string_view name) const {
    // Clips are compared, not names, so one clip added under two names plays as both. isPlaying()
    // goes first: with nothing playing, a null clip would equal the null an unknown name gives.
    return isPlaying() && playingClip() == GetClip(name);
}

}  // namespace engine
