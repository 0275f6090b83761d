// A list that scrolls by dragging and fills a dialog's panel, clipping its rows at the panel's
// edges.
#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

// The content that holds the rows, placed one under another from the top. Rows are children
// of it; its height follows them.
engine::RectTransform& BuildScrollList(engine::Transform& dialog_panel);

// Places the rows now and shows the list from its top.
void ShowScrollListFromTop(engine::RectTransform& content);
