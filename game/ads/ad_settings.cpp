/*
 * Holds the one shared settings object, starting from the header's defaults.
 */
#include "game/ads/ad_settings.h"

AdSettings AdSettings::Instance;
