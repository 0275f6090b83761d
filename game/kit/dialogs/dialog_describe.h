// The dialogs' dump member: the name of the open dialog.
#pragma once

#include "engine/json/document.h"

// Null when none is open or dialogs are off.
engine::json::Document DescribeDialog();
