// Records of the shop's packs: coins bought with gems, and gems given for watching an ad.
// Field names are the keys of the content files.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/data/content_problem.h"

struct CoinData {
    int32_t value = 0;             // coins the pack gives
    int32_t price_gem = 0;         // gems it costs
    std::string description_sale;  // ribbon text; empty for no ribbon

    int32_t GetValue() const { return value; }
    int32_t GetPrice() const { return price_gem; }
    const std::string& GetDescriptionSale() const { return description_sale; }

    template <class V>
    void Fields(V& v) {
        v("value", value);
        v("price_gem", price_gem);
        v("description_sale", description_sale);
    }

    // A pack that took coins or paid gems would run the wallet backwards.
    ContentProblem Problem() const {
        if (value < 0) return {"value", "must not be below 0"};
        if (price_gem < 0) return {"price_gem", "must not be below 0"};
        return {};
    }
};

struct DiamondData {
    std::string description;  // the pack's title
    int32_t value = 0;        // gems the pack gives
    std::string description_sale;

    template <class V>
    void Fields(V& v) {
        v("description", description);
        v("value", value);
        v("description_sale", description_sale);
    }

    ContentProblem Problem() const {
        if (value < 0) return {"value", "must not be below 0"};
        return {};
    }
};
