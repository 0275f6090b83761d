#pragma once

#include "engine/json/document.h"

// Null outside the battle, or the current tab's merge-all button: `tab`, `merges` (what a tap
// would make now; 0 while the button is dimmed).
engine::json::Document DescribeMergeAll();
