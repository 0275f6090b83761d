// The main screen's dump member: the numbers the counters show, the level label and the short
// message on screen.
#pragma once

#include "engine/json/document.h"

engine::json::Document DescribeMainScreen();
