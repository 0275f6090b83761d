// The Skills dialog's contents: its row pool and its scroll list in the dialog frame's panel.
#pragma once

#include "engine/core/game_object.h"

class DialogBase;

// Adds the dialog to the frame's `holder` and fills `panel`; a DialogContents builder.
DialogBase& BuildSkillsDialog(engine::GameObject& holder, engine::Transform& panel);

// The template of a pooled skill row.
engine::GameObject& MakeSkillRow(engine::Transform* parent);
