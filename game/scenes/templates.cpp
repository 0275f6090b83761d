// Every template of the game, registered by family.

#include "game/battle/fighter_templates.h"
#include "game/battle/hero/held_item_templates.h"
#include "game/battle/hud/effect_templates.h"
#include "game/battle/landscape/landscape_templates.h"
#include "game/scenes/game_scenes.h"

void RegisterGameTemplates() {
    RegisterCharacterTemplates();
    RegisterItemTemplates();
    RegisterEffectTemplates();
    RegisterLandscapeTemplates();
}
