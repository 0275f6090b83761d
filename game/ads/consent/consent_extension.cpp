#include "game/ads/consent/consent_extension.h"

void ConsentExtension::ClearAllPreferences() {}
