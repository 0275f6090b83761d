// The battle's advertisement holders: the video manager, the interstitial after a death, the
// rewarded advertisement, the banner, and the cover over the start of the game.
#pragma once

void BuildAds();
