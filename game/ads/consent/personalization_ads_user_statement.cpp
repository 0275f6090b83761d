/*
 * Keeps the consent answer as JSON text under one key; a default-constructed record stands for a
 * question not yet answered.
 */
#include "game/ads/consent/personalization_ads_user_statement.h"

#include "engine/json/record.h"
#include "engine/storage/player_prefs.h"

PersonalizationAdsUserStatement PersonalizationAdsUserStatement::Load() {
    // Writes the defaults first, so the read below finds a record on the first run too.
    if (!engine::PlayerPrefs::HasKey(kKey)) PersonalizationAdsUserStatement{}.Store();
    auto read =
        engine::json::Parse<PersonalizationAdsUserStatement>(engine::PlayerPrefs::GetString(kKey));
    return read ? *read.value : PersonalizationAdsUserStatement{};
}

void PersonalizationAdsUserStatement::Store() const {
    engine::PlayerPrefs::SetString(kKey, engine::json::Write(*this));
}

PersonalizationAdsUserStatement PersonalizationAdsUserStatement::Clear() {
    engine::PlayerPrefs::DeleteKey(kKey);
    PersonalizationAdsUserStatement fresh;
    fresh.Store();
    return fresh;
}
