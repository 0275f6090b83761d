// The inventory's part of the battle screen: equipment panel, tab bar, placement region and
// tab containers, bottom bar, dialog frames, and the node templates and pools they use.
#pragma once

#include "engine/core/game_object.h"

// Builds under the screen's canvas; the scene keeps the rest (battle, top bar, messages).
void BuildInventoryPanels(engine::Transform& canvas);

// The item node and box templates; done by BuildInventoryPanels too, so calling it is optional.
void RegisterInventoryTemplates();
