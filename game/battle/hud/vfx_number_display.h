// A floating text of the battle (damage, "Miss", "Block", healing): it pops, rises one unit
// and gives itself back to the effect pool.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/world_text.h"
#include "game/framework/pools/pool_fx.h"

class VFXNumberDisplay : public engine::Behaviour {
  public:
    // Scene data.
    engine::Ref<PoolFxComponent> pool;
    engine::Ref<engine::WorldText> text_number;

    void Enable(engine::Vector2 position, std::string_view value);

    static constexpr float kPopScale = 1.2f;
    static constexpr float kShrinkScale = 0.8f;
    static constexpr float kPopDuration = 0.175f;
    static constexpr float kRiseDuration = 0.35f;
    static constexpr float kRiseHeight = 1;

  private:
    void ReturnToPool();
};
