// The hero's dump member: the state, the current health and the final value of each stat.
#pragma once

#include "engine/json/document.h"

// Null without a hero.
engine::json::Document DescribeHero();
