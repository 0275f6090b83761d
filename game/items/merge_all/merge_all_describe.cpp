/*
 * Reports the current tab's name and its pending merge count as JSON, or null when MergeAll or its
 * inventory is absent.
 */
#include "game/items/merge_all/merge_all_describe.h"

#include "game/items/inventory/inventory.h"
#include "game/items/merge_all/merge_all.h"

engine::json::Document DescribeMergeAll() {
    const MergeAll* merge_all = MergeAll::Instance.get();
    const Inventory* inventory = merge_all ? merge_all->inventory.get() : nullptr;
    if (!inventory) return nullptr;
    return {{"tab", TabName(inventory->GetTabId())}, {"merges", merge_all->PendingMerges()}};
}
