// Every template of the game, registered by family.

#include "game/scenes/templates.h"

#include "game/scenes/game_scenes.h"

void RegisterGameTemplates() {
    RegisterCharacterTemplates();
    RegisterItemTemplates();
    RegisterEffectTemplates();
    RegisterLandscapeTemplates();
}
