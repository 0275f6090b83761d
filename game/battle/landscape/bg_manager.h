// The landscape behind the battle: loads the current one as a child of this object and moves
// on to the next one every few levels.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/framework/singleton.h"

class BgManager : public Singleton<BgManager> {
  public:
    // Scene data: the landscape templates, in order; each builds its ParallaxLayer objects.
    std::vector<engine::AssetReference> bgAsset;
    int32_t refreshEachLevel = 10;
    // Scene data.
    bool isRandom = false;
    engine::Ref<engine::GameObject> currentBg;  // not used
    int32_t indexBg = 0;
    int32_t lastLevel = 0;

    // The current landscape has finished loading (in the game state).
    static bool& IsLoadedBG;

    void LoadBg();
    void LoadNextBg(int32_t currentLevel);
    bool IsLoadReady(int32_t currentLevel) const {
        return currentLevel - lastLevel >= refreshEachLevel;
    }

  private:
    // Only the latest load may show: a slower earlier one is dropped when it lands.
    int32_t load_serial_ = 0;
};
