// The run-time shared values' dump member: the tab counts and their gear additions, the craft
// time cut, the boosts, the never-miss flag and the push time.
#pragma once

#include "engine/json/document.h"

engine::json::Document DescribeContains();
