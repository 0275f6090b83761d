// The boost dialog's frame content: the list of rows inside the dialog panel, and the row
// template its pool copies; and the clock the rows count down on, on its own object.
#pragma once

#include "engine/core/game_object.h"

class DialogBase;

// The boost dialog on its frame's holder, with its rows' pool and the list of rows in its panel.
DialogBase& BuildBoostDialog(engine::GameObject& holder, engine::Transform& panel);

// One row, closed and not yet filled: the template of the pool Boost_property.
engine::GameObject& BuildBoostRow(engine::Transform* parent);

void BuildBoostClock();
