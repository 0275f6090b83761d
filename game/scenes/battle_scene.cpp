// The battle scene ("3.Scene-Dev"): the fight and the landscape, the effect pools, the main
// screen and the tutorial over them, the advertisements with their consent question, and the
// desktop keys. The battle knows none of what is above it: its signals are connected here, to
// the play overlay, the tutorial and the interstitial, before it wakes and sets up.

#include "engine/core/scene.h"
#include "game/ads/ads_layout.h"
#include "game/ads/consent/consent_layout.h"
#include "game/ads/interstitial/death_interstitial.h"
#include "game/battle/landscape/landscape_layout.h"
#include "game/battle/loop/battle_loop_layout.h"
#include "game/framework/pools/pools_layout.h"
#include "game/items/boosts/boosts_layout.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/main_screen_layout.h"
#include "game/scenes/scene_common.h"
#include "game/ui/away/welcome_back_layout.h"
#include "game/ui/desktop_keys/desktop_keys_layout.h"
#include "game/ui/main_screen/ui_game.h"
#include "game/ui/main_screen/ui_play.h"
#include "game/ui/tutorial/tutorial.h"
#include "game/ui/tutorial/tutorial_layout.h"

void BuildBattleScene(engine::Scene&) {
    BuildCamera();
    BuildGameBundle();
    BuildLandscape();
    BuildPools();
    UIGame& screen = BuildMainScreen();
    Tutorial& tutorial = BuildTutorial();
    BuildBattleEffects();
    BuildBoostClock();
    GameManager& battle = BuildGameManager();
    BuildAds();
    DeathInterstitial& interstitial = BuildDeathInterstitial();
    BuildConsentQuestion();
    BuildWelcomeBack();
    BuildDesktopKeys();

    // The overlay before the tutorial: the boss notice shows before the boss tutorial starts.
    screen.ui_play->Listen(battle);
    tutorial.Listen(battle);
    interstitial.Listen(battle);
}
