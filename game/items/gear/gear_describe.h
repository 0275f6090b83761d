// The gear's dump member: per gear name, the owned level and value and the next level.
#pragma once

#include "engine/json/document.h"

engine::json::Document DescribeGears();
