// Shared timings (seconds) and volumes of the game's animations, waits and sounds.
// One table so that every effect of the same kind runs at the same pace.
#pragma once

#include "engine/core/math.h"

// The motions in helper_motion.cpp do not read this table: their merge, slide, pop and arc times
// are constants of their own, so a change here leaves them as they are.
struct Durations {
    static constexpr float DurationFlash = 0.1f;
    static constexpr float DurationFillAmount = 0.2f;
    static constexpr float DurationMovingMerge = 0.2f;
    static constexpr float DurationTimeScale = 0.1f;
    static constexpr float DurationFxMovingTo = 0.06f;
    static constexpr float DurationScale = 0.1f;
    static constexpr float DurationMovingCamera = 0.2f;
    static constexpr float DurationDrop = 0.2f;
    static constexpr float DurationMovingLine = 0.5f;
    static constexpr float DurationMovingUpFx = 0.5f;
    static constexpr float DurationShakeScale = 0.2f;
    static constexpr float DurationMovingBack = 1.0f;
    static constexpr float DurationShake = 0.1f;
    static constexpr float DurationFade = 0.35f;
    static constexpr float DurationMovingHand = 1.0f;
};

// Separate from Durations even where the subjects look alike: the fade here takes 0.5 s and
// DurationFade 0.35 s, so swapping one for the other changes the pace.
struct VariablesEnums {
    static constexpr float AnimationDurationFade = 0.5f;
    static constexpr float FillAmountDurationFade = 0.2f;
    static constexpr float AnimationDurationShake = 0.3f;
    static constexpr float VolumeMusicPlayer = 1.0f;
    static constexpr float VolumeSoundPlayer = 1.0f;
    static constexpr float WaitForSeconds = 1.0f;
    static constexpr float WaitForHalfSeconds = 0.5f;
    // A fixed quarter of a second whatever the frame rate, about 15 frames at 60 per second.
    static constexpr float WaitForDoubleFrame = 0.25f;
    static constexpr engine::Vector3 AnimationShakeLength{0.1f, 0.1f, 0.1f};
};
