// Turns a template reference into a live copy under a parent, through the asynchronous
// asset service.
#pragma once

#include <functional>

#include "engine/assets/templates.h"
#include "engine/core/game_object.h"

struct TemplateLoader {
    // Returns at once. The copy sits at its parent's origin at scale 1, shown, when
    // OnCompleted gets it; a null or invalid reference, or a failed load, never calls back.
    static void LoadTemplate(const engine::AssetReference* reference, engine::Transform* parent,
                             std::function<void(engine::GameObject*)> OnCompleted = {});
};
