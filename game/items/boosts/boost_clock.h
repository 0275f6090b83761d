// The clock the boost rows count down on. It lives on its own object through the battle scene,
// so a boost goes on and off while its dialog is closed and runs on through the battle's rebuild
// after a death; it ends with the scene, and a countdown then never completes.
#pragma once

#include <functional>

#include "engine/routine/routine.h"
#include "game/framework/singleton.h"

class BoostClock : public Singleton<BoostClock> {
  public:
    // Reports `time`, then once per second of game time the time left down to 0, then
    // completes.
    engine::RoutineHandle RunTime(float time, std::function<void()> OnCompleted,
                                  std::function<void(float)> OnUpdate);

  private:
    engine::Routine CountDown(float time, std::function<void()> OnCompleted,
                              std::function<void(float)> OnUpdate);
};
