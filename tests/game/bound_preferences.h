// Preferences kept in a file of the test's own, bound as the game's for as long as this lives.
#pragma once

#include <filesystem>

#include "engine/storage/player_prefs.h"

class BoundPreferences {
  public:
    explicit BoundPreferences(const std::filesystem::path& file) : store_(file) {
        engine::PlayerPrefs::Bind(&store_);
    }
    ~BoundPreferences() { engine::PlayerPrefs::Bind(nullptr); }
    BoundPreferences(const BoundPreferences&) = delete;
    BoundPreferences& operator=(const BoundPreferences&) = delete;

    engine::PreferencesStore& store() { return store_; }

  private:
    engine::PreferencesStore store_;
};
