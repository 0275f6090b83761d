// The save's dump member: exactly the save file's object.
#pragma once

#include "engine/json/document.h"

engine::json::Document DescribeUserData();
