// A landscape's weather (rain, leaves and the like): its particle effects play and pause for
// random spans while the landscape is shown.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "engine/routine/routine.h"

class BGVfx : public engine::Behaviour {
  public:
    // Scene data: seconds of playing, then of pause, each drawn between x and y.
    engine::Vector2 duration;
    engine::Vector2 randomTimePlay;
    std::vector<engine::Ref<engine::ParticleSystem>> particle;

    engine::RoutineHandle handle;
    bool isEnabled = false;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine PlayLoop();
};
