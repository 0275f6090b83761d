// The save transfer panel's dump member.
#pragma once

#include "engine/json/document.h"

// Null when no panel is built; else `step` ("closed", "path", "picking", "confirm", "told"),
// and while it shows `title`, `lines` (the texts shown, in order), `path` (the path as written,
// null unless it is asked for), `confirm` (the confirm button's text, null when it is hidden)
// and `cancel` (whether the cancel button shows).
engine::json::Document DescribeSaveTransfer();
