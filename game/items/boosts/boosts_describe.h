// The boost dialog's dump member: per boost, where its timer stands and what it costs.
#pragma once

#include "engine/json/document.h"

// Null outside the battle; else per boost name `state` (`available`, `active`, `cooling`),
// `time_left` (seconds the countdown shows), `price` and `currency`.
engine::json::Document DescribeBoosts();
