// Where the top bar's coin and gem counters stand, for everything that flies a prize to them: a
// dropped coin, an advertisement's prize, a shop pack. The top bar registers its counters as it
// wakes; the registration is weak, like a singleton's instance, and ends with the bar.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class CounterPositions {
  public:
    // Replaces any earlier registration; a counter left null stands at the origin.
    static void Register(engine::Object& bar, engine::Ref<engine::GameObject> coin,
                         engine::Ref<engine::GameObject> gem);

    // Where the counter stands now; `otherwise` while no bar is registered.
    static engine::Vector3 Coin(engine::Vector3 otherwise);
    static engine::Vector3 Gem(engine::Vector3 otherwise);

  private:
    static engine::Vector3 PositionOf(const engine::Ref<engine::GameObject>& counter,
                                      engine::Vector3 otherwise);

    static inline engine::Ref<engine::Object> bar_;
    static inline engine::Ref<engine::GameObject> coin_;
    static inline engine::Ref<engine::GameObject> gem_;
};
