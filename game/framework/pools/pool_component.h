// The component on every pooled object: it knows its key and hands its object back to the
// pool, by itself `duration` seconds of game time after each enabling.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/routine/routine.h"

class PoolComponent : public engine::Behaviour {
  public:
    // Below 0.01 the object never returns by itself.
    float duration = 0;

    virtual void ReturnPools() {}

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine ReturnAfter(float seconds);

    engine::RoutineHandle handleRoutine;
};

template <class Extension, class Id>
class PoolComponentOf : public PoolComponent {
  public:
    Id id{};

    void ReturnPools() override { Extension::SetPool(id, &gameObject()); }
};
