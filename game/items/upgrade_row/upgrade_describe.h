// What one skill or gear stands at, as the dump shows it: the owned level and value, and the
// next level's value and price (the last level's once none is left).
#pragma once

#include <cstdint>

#include "engine/json/document.h"
#include "game/core/data/upgrade_data.h"

const char* CurrencyName(int32_t currency_id);

template <class Keys>
engine::json::Document DescribeUpgrade(const UpgradeData<Keys>& data, int32_t owned_level,
                                       float owned_value) {
    const UpgradeStep next = data.StepOfLevel(owned_level + 1);
    return {{"level", owned_level},
            {"value", owned_value},
            {"next_value", next.value},
            {"price", next.price},
            {"currency", CurrencyName(next.currency_id)},
            {"max", data.IsMaxLevel(owned_level + 1)}};
}
