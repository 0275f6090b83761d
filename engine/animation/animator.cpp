// The animator: named states, each playing a clip, switched by Play.
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // 0 is the hash in the info returned when nothing plays, so it matches no name.
    return shortNameHash != 0 && Animator::StringToHash(name) == shortNameHash;
}

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: the same on every machine, unlike std::hash.
    uint32_t hash = 2166136261u;
    // Bytes are read unsigned so that non-ASCII names hash alike whether plain char is signed or
    // not.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

int Animator::AddState(std::string_view name, std::shared_ptr<AnimationClip> clip) {
    const int hash = StringToHash(name);
    if (!clip) {
        Log("Animator: state '" + std::string(name) + "' has no clip");
        return hash;
    }
    auto it = std::find_if(states_.begin(), states_.end(), [&](auto& s) { return s.hash == hash; });
    // The first name keeps a shared hash; the returned value then finds that state, not this one.
    if (it != states_.end() && it->name != name) {
        Log("Animator: state '" + std::string(name) + "' collides with '" + it->name + "'");
        return hash;
    }
    if (it != states_.end())
        it->clip = std::move(clip);
    else
        states_.push_back({hash, std::string(name), std::move(clip)});
    // The first state starts at once, and a new clip for the current state restarts it; adding
    // others leaves playback alone.
    if (current_hash_ == 0 || current_hash_ == hash) {
        current_hash_ = hash;
        // Looked up again because `clip` has been moved from and push_back may have invalidated
        // `it`.
        StartClip(FindState(hash)->clip, 0);
    }
    return hash;
}

bool Animator::HasState(int hash) const {
    return FindState(hash) != nullptr;
}

const Animator::State* Animator::FindState(int hash) const {
    auto it = std::find_if(states_.begin(), states_.end(), [&](auto& s) { return s.hash == hash; });
    return it == states_.end() ? nullptr : &*it;
}

void Animator::Play(int hash, int layer, float normalizedTime) {
    const State* state = FindState(hash);
    if (!state || layer != 0) {
        Log("Animator on '" + gameObject().name + "': no state " + std::to_string(hash) +
            " on layer " + std::to_string(layer));
        return;
    }
    current_hash_ = hash;
    // AddState refuses null clips, so the length can be read here. 0.25 of a 2 s clip starts at
    // 0.5 s; StartClip clamps 1.5 to the end, which for a looping clip becomes 0.
    StartClip(state->clip, normalizedTime * state->clip->length());
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    const auto& clip = playingClip();
    if (!clip) return {};
    return {current_hash_, normalizedTime(), clip->length(), clip->loop};
}

}  // namespace engine
