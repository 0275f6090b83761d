// Scene data: the clips a scene offers the sound manager, registered while it is enabled.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/sound/sound_properties.h"

class SoundRegister : public engine::Behaviour {
  public:
    std::vector<SoundProperties> soundItems;
    std::vector<MusicProperties> musicItems;
    bool IsAutomaticClear = false;

    void OnEnable() override;
    void OnDisable() override;
    void Clear();
};
