// The inventory's dump member: the open tab, every tab's items and boxes with their places, the
// equipped levels, the slots, the delete icon and the node in hand.
#pragma once

#include "engine/json/document.h"

// Null without an inventory.
engine::json::Document DescribeInventory();
