// The battle's advertisement holders: the video manager, the interstitial after a death, the
// rewarded advertisement, the banner, and the cover over the start of the game; and the
// interstitial's listener, which the scene connects to the battle.
#pragma once

class DeathInterstitial;

void BuildAds();
DeathInterstitial& BuildDeathInterstitial();
