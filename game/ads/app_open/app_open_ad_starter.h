// Covers the start of the game until the first app-open advertisement shows (5 s at most), and
// shows one at every return to the game from outside; none in a player's first session.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class AppOpenAdStarter : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> LoadingGameScreenObject;

    static constexpr float kCoverSeconds = 5;
    static constexpr float kHideAfterShowSeconds = 0.1f;

    static bool& isRealPause;

    void Start() override;
    void OnApplicationPause(bool paused) override;

  private:
    engine::Routine ShowWhenLoaded();
    engine::Routine HideCoverLater();
    void HideCover();

    bool is_covering_ = true;
};
