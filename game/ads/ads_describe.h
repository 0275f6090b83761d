// The advertisements as the dump shows them: what is on screen, what is loaded, the banner, the
// prize asked for, and the kinds shown since the previous dump.
#pragma once

#include "engine/json/document.h"

engine::json::Document DescribeAds();
// Only what is on screen and what is loaded: reading it leaves the list of shown kinds alone.
engine::json::Document DescribeAdsOnScreen();
