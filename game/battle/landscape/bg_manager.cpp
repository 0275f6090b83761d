// The landscape behind the battle and its change every few levels.
#include "game/battle/landscape/bg_manager.h"

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "game/core/state/game_state.h"

// LoadNextBg chooses an index and notes the level, then LoadBg clears the children and starts an
// asynchronous load. The shared flag is false from the start of a load until the latest one lands,
// or goes straight back to true when there are no landscapes.
bool& BgManager::IsLoadedBG = game_state.is_loaded_bg;

void BgManager::LoadBg() {
    IsLoadedBG = false;
    for (const auto& child : gameObject().children()) engine::Destroy(child.get());

    // Two quick calls take serials 1 and 2; when load 1 lands it finds 2 in the field and its
    // landscape is destroyed.
    const int32_t serial = ++load_serial_;
    if (bgAsset.empty()) {
        IsLoadedBG = true;  // nothing to show, so nothing to wait for
        return;
    }
    // An index outside the list falls back to the first landscape.
    if (indexBg < 0 || indexBg >= static_cast<int32_t>(bgAsset.size())) indexBg = 0;
    engine::Ref<BgManager> self = this;
    engine::Assets::InstantiateAsync(bgAsset[indexBg], &transform(),
                                     [self, serial](engine::GameObject* landscape) {
                                         if (!self || serial != self->load_serial_) {
                                             engine::Destroy(landscape);
                                             return;
                                         }
                                         IsLoadedBG = true;
                                     });
}

void BgManager::LoadNextBg(int32_t currentLevel) {
    const int32_t count = static_cast<int32_t>(bgAsset.size());
    // With three landscapes the index runs 0, 1, 2, 0; a random pick replaces it and may repeat
    // the current one.
    indexBg = indexBg + 1 >= count ? 0 : indexBg + 1;
    if (isRandom) indexBg = engine::Random::Range(0, count);
    lastLevel = currentLevel;
    LoadBg();
}
