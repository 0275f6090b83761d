// The one uniform random source of the game: deterministic for a given seed.
#pragma once

#include <cstdint>

namespace engine {

class Random {
  public:
    static void InitState(uint32_t seed);
    // A float in [0, 1]; both ends can come out.
    static float value();
    // An integer from a up to b, b excluded; a when the range is empty.
    static int Range(int a, int b);
    // A float from a to b, both ends included.
    static float Range(float a, float b);

    // The mapping value() uses: 0 gives 0 and the largest draw gives exactly 1.
    static float ValueFromBits(uint32_t bits);
    // A float in [0, 1] fixed by `key` alone (a splitmix hash of it): extra draws keyed on what
    // the shared stream gave leave that stream, and so everything drawn after them, as it was.
    static float ValueFromKey(uint64_t key);

  private:
    static uint32_t Next();
};

}  // namespace engine
