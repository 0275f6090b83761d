// Hit flash and number scatter.
#include "game/battle/hud/fighter_fx.h"

#include "engine/core/random.h"
#include "engine/tween/component_tweens.h"

// Flash tweens one float of the body's material and clears it on completion, while Scatter draws a
// separate offset for each axis.
void FighterFx::Flash(const std::shared_ptr<engine::Material>& material, int id_flash) {
    if (!material) return;
    // A second hit finishes the first ramp before starting its own, so two tweens never write the
    // same float together.
    engine::Tweens::Complete(material.get());
    engine::DOFloat(*material, id_flash, 1, kFlashDuration).OnComplete([material, id_flash] {
        material->SetFloat(id_flash, 0);
    });
}

engine::Vector3 FighterFx::Scatter(engine::Vector3 position) {
    position.x += engine::Random::Range(-kNumberSpread, kNumberSpread);
    position.y += engine::Random::Range(-kNumberSpread, kNumberSpread);
    return position;
}
