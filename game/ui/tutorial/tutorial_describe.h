// What the tutorial shows, for the dump.
#pragma once

#include "engine/json/document.h"

// The running tutorial, the bubble's text, whether a tap is awaited, the hand, the idle count
// and the tutorials the save holds as completed.
engine::json::Document DescribeTutorial();
