// Binds the world's preferences store to PlayerPrefs and writes it at the end of any frame in
// which it changed.
#pragma once

#include <filesystem>

#include "engine/core/world.h"
#include "engine/storage/player_prefs.h"

namespace engine {

class PreferencesSystem : public FrameSystem {
  public:
    // The file in the data folder.
    static constexpr char kFileName[] = "prefs.json";

    explicit PreferencesSystem(const std::filesystem::path& folder);
    ~PreferencesSystem() override;
    void EndOfFrame() override;
    PreferencesStore& store() { return store_; }

  private:
    PreferencesStore store_;
};

}  // namespace engine
