// The rebirth dialog's contents in its frame's panel, and its button in the character dialog.
#pragma once

#include "engine/core/game_object.h"
#include "game/kit/dialogs/dialog_base.h"

DialogBase& BuildRebirthDialog(engine::GameObject& holder, engine::Transform& panel);
// Beside the worn items, at the top right of the character dialog's panel.
void BuildRebirthEntry(engine::Transform& character_panel);
