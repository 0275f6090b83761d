// The audio clock, for scheduling sounds against what has been heard rather than game time.
#include "engine/audio/audio_settings.h"

#include "engine/audio/audio_system.h"
#include "engine/core/time.h"

namespace engine {

double AudioSettings::dspTime() {
    return AudioSystem::MixerClock().value_or(Time::unscaledTimeAsDouble());
}

}  // namespace engine
