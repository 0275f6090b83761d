#include "engine/storage/preferences_system.h"

namespace engine {

PreferencesSystem::PreferencesSystem(const std::filesystem::path& folder)
    : store_(folder / kFileName) {
    PlayerPrefs::Bind(&store_);
}

PreferencesSystem::~PreferencesSystem() {
    store_.Flush();
    PlayerPrefs::Bind(nullptr);
}

void PreferencesSystem::EndOfFrame() {
    // A failed write is tried again with the next change and at the end, not every frame.
    if (store_.HasUntriedChange()) store_.Flush();
}

}  // namespace engine
