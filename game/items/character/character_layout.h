// The character dialog in its frame: the four worn items in a row, the statistics in two columns
// of labelled lines below them.
#pragma once

#include "engine/core/game_object.h"

class DialogBase;

// The dialog on its frame's holder, its contents in the frame's panel.
DialogBase& BuildCharInformation(engine::GameObject& holder, engine::Transform& panel);
