// The rebirth as a script reads it: whether it is offered, what it has given, and the dialog's
// texts while it is open.
#pragma once

#include "engine/json/document.h"

engine::json::Document DescribeRebirth();
