// The character dialog's dump member: the texts it shows while open.
#pragma once

#include "engine/json/document.h"

// Null unless the character dialog is open.
engine::json::Document DescribeCharInfo();
