// xoshiro128** over a splitmix-expanded seed: small, fast and the same on every platform.
#include "engine/core/random.h"

namespace engine {
namespace {

// Must never become all zero: the xors and shifts would keep it there and every draw would be 0.
uint32_t state[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x85A308D3u};

// k must be 1 to 31; 0 would shift right by 32, which is undefined.
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

uint64_t SplitMix(uint64_t z) {
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void Random::InitState(uint32_t seed) {
    uint64_t z = seed;
    for (auto& word : state) {
        word = static_cast<uint32_t>(SplitMix(z));
        // SplitMix adds this constant to its own copy only, so z steps here to give each word a
        // different input.
        z += 0x9E3779B97F4A7C15ull;
    }
    if ((state[0] | state[1] | state[2] | state[3]) == 0) state[0] = 1;
}

uint32_t Random::Next() {
    const uint32_t result = Rotl(state[1] * 5, 7) * 9;
    const uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 11);
    return result;
}

float Random::ValueFromBits(uint32_t bits) {
    // 2^24 + 1 equally likely steps, so 0 and 1 are both reachable and exact in a float.
    constexpr uint32_t kSteps = 1u << 24;
    // Multiply and shift scale 32 bits to 0..2^24: 0x80000000 gives 2^23, so 0.5.
    const uint64_t draw = (static_cast<uint64_t>(bits) * (kSteps + 1)) >> 32;
    return static_cast<float>(draw) / static_cast<float>(kSteps);
}

float Random::ValueFromKey(uint64_t key) {
    return ValueFromBits(static_cast<uint32_t>(SplitMix(key) >> 32));
}

float Random::value() {
    return ValueFromBits(Next());
}

int Random::Range(int a, int b) {
    // An empty range takes no draw, so the stream does not move.
    if (b <= a) return a;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Range(3, 7) has span 4, and a draw of 0x80000000 gives 3 + 2 = 5.
    const uint64_t draw = (static_cast<uint64_t>(Next()) * span) >> 32;
    return static_cast<int>(a + static_cast<int64_t>(draw));
}

float Random::Range(float a, float b) {
    return a + (b - a) * value();
}

}  // namespace engine
