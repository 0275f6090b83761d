// The craft button's dump member: charges, their maximum and the cooldown.
#pragma once

#include "engine/json/document.h"

// Null without a bottom bar.
engine::json::Document DescribeCraft();
