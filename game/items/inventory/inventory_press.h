// A press over the inventory as it comes, before the inventory handles it: something drawn over
// the inventory that takes every press while it shows (the tutorial's bubble) marks it taken.
#pragma once

struct InventoryPress {
    bool taken = false;
};
