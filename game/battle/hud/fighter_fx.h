// Small looks shared by the hero and the enemies: the white flash of a body that is hit, and
// the scatter of the numbers shown over a fighter.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/material.h"

struct FighterFx {
    static constexpr float kFlashDuration = 0.1f;
    // How far a shown number may land from the body, each way on x and on y.
    static constexpr float kNumberSpread = 0.5f;

    // Finishes a running flash, ramps "_FlashAmount" to 1, then drops it back to 0 at once.
    static void Flash(const std::shared_ptr<engine::Material>& material, int id_flash);
    // `position` moved by a random amount on x and on y; depth kept.
    static engine::Vector3 Scatter(engine::Vector3 position);
};
