// The registered counters, read at the moment a flight asks.
#include "game/kit/counter_positions.h"

// The bar serves only as the sign that the registration is live; positions are read from the two
// counters.
void CounterPositions::Register(engine::Object& bar, engine::Ref<engine::GameObject> coin,
                                engine::Ref<engine::GameObject> gem) {
    bar_ = &bar;
    coin_ = coin;
    gem_ = gem;
}

engine::Vector3 CounterPositions::Coin(engine::Vector3 otherwise) {
    return PositionOf(coin_, otherwise);
}

engine::Vector3 CounterPositions::Gem(engine::Vector3 otherwise) {
    return PositionOf(gem_, otherwise);
}

engine::Vector3 CounterPositions::PositionOf(const engine::Ref<engine::GameObject>& counter,
                                             engine::Vector3 otherwise) {
    // The bar is tested first: once it is gone, the fallback wins even if a counter still exists.
    if (!bar_) return otherwise;
    return counter ? counter->transform().position() : engine::Vector3::zero();
}
