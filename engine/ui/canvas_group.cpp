// The combined effect of the canvas groups over an object.
//
// Every button asks this each frame, and a walk to the root that looks through each
// ancestor's components by type was most of a headless frame. Groups are few and almost
// always neutral, so the live ones are listed, and the walk runs only while one of them is
// not neutral in the setting asked about; it then finds the same groups as before.
#include "engine/ui/canvas_group.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {
namespace {

std::vector<const CanvasGroup*>& LiveGroups() {
    static std::vector<const CanvasGroup*> groups;
    return groups;
}

template <class IsNeutral>
bool AllNeutral(IsNeutral neutral) {
    const auto& groups = LiveGroups();
    return std::all_of(groups.begin(), groups.end(),
                       [&](const CanvasGroup* group) { return neutral(*group); });
}

}  // namespace

CanvasGroup::CanvasGroup() {
    LiveGroups().push_back(this);
}

CanvasGroup::~CanvasGroup() {
    std::erase(LiveGroups(), this);
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    if (AllNeutral([](const CanvasGroup& g) { return g.alpha == 1; })) return 1;
    float alpha = 1;
    for (const GameObject* o = &object; o; o = o->parent())
        if (const auto* group = o->GetComponent<CanvasGroup>()) alpha *= group->alpha;
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
    if (AllNeutral([](const CanvasGroup& g) { return g.interactable; })) return true;
    for (const GameObject* o = &object; o; o = o->parent())
        if (const auto* group = o->GetComponent<CanvasGroup>(); group && !group->interactable)
            return false;
    return true;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object) {
    if (AllNeutral([](const CanvasGroup& g) { return g.blocksRaycasts; })) return true;
    for (const GameObject* o = &object; o; o = o->parent())
        if (const auto* group = o->GetComponent<CanvasGroup>(); group && !group->blocksRaycasts)
            return false;
    return true;
}

}  // namespace engine
