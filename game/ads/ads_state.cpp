/*
 * Defines the single instance that the extern declaration refers to.
 */
#include "game/ads/ads_state.h"

AdsState ads_state;
