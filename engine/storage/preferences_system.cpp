#include "engine/storage/preferences_system.h"

namespace engine {

PreferencesSystem::PreferencesSystem(const std::filesystem::path& folder)
    : store_(folder / "prefs.json") {
    PlayerPrefs::Bind(&store_);
}

PreferencesSystem::~PreferencesSystem() {
    store_.Flush();
    PlayerPrefs::Bind(nullptr);
}

void PreferencesSystem::EndOfFrame() {
    // A failed write stays dirty and is tried again next frame.
    if (store_.IsDirty()) store_.Flush();
}

}  // namespace engine
