// A landscape's weather: its particle effects play and pause for random spans.
#include "game/battle/landscape/bg_vfx.h"

#include "engine/core/random.h"

// Enabling starts a coroutine that alternates between playing and stopping the effects, with a
// newly drawn wait after each step; disabling stops it through the stored handle.
void BGVfx::OnEnable() {
    isEnabled = true;
    handle = StartCoroutine(PlayLoop());
}

void BGVfx::OnDisable() {
    StopCoroutine(handle);
}

engine::Routine BGVfx::PlayLoop() {
    while (isEnabled) {
        for (const auto& effect : particle)
            if (effect) effect->Play();
        co_await engine::Seconds{engine::Random::Range(duration.x, duration.y)};
        for (const auto& effect : particle)
            if (effect) effect->Stop();
        // This range sets the length of the pause, while `duration` sets that of the playing.
        co_await engine::Seconds{engine::Random::Range(randomTimePlay.x, randomTimePlay.y)};
    }
}
