// A list that scrolls by dragging inside a dialog's panel, below the panel's head (its icon and
// close button), and clips its rows at the edges of that area.
#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

// The content that holds the rows, placed one under another from the top. Rows are children
// of it; its height follows them.
engine::RectTransform& BuildScrollList(engine::Transform& dialog_panel);

// Places the rows now and shows the list from its top.
void ShowScrollListFromTop(engine::RectTransform& content);
