// The boost rows as the dialog holds them, opened or not.

#include "game/items/boosts/boosts_describe.h"

#include "game/items/boosts/boost.h"
#include "game/items/boosts/boost_enum.h"
#include "game/items/upgrade_row/upgrade_describe.h"
#include "game/kit/dialogs/dialog.h"

namespace {

// Turns the boost dialog's rows into a JSON object keyed by boost name. The dialog is found by its
// id in the dialog manager's map, and each living row then supplies its phase, remaining time and
// price.
const char* PhaseName(BoostProperty::Phase phase) {
    switch (phase) {
        case BoostProperty::Phase::Active:
            return "active";
        case BoostProperty::Phase::Cooling:
            return "cooling";
        default:
            return "available";
    }
}

const Boost* FindBoostDialog() {
    const Dialog* manager = Dialog::Instance.get();
    if (!manager) return nullptr;
    const auto it = manager->dialogs.find(static_cast<int32_t>(DialogEnum::DialogId::Boost));
    // A dialog of another type under this id also gives null, through the cast.
    return it == manager->dialogs.end() ? nullptr : dynamic_cast<const Boost*>(it->second.get());
}

}  // namespace

engine::json::Document DescribeBoosts() {
    const Boost* dialog = FindBoostDialog();
    // Becomes a JSON null, distinct from the empty object that a dialog without rows gives.
    if (!dialog) return nullptr;
    engine::json::Document boosts = engine::json::Document::object();
    for (const auto& ref : dialog->_boost) {
        const BoostProperty* row = ref.get();
        if (!row) continue;
        // Assigned by name, so of two rows with the same id the later one stays.
        boosts[BoostName(row->_boost_data.id)] = {
            {"state", PhaseName(row->phase())},
            {"time_left", row->time_left()},
            {"price", row->_boost_data.price},
            {"currency", CurrencyName(row->_boost_data.currency_id)},
        };
    }
    return boosts;
}
