// The boost dialog: its rows come from the row pool once, when the dialog is made.

#include "game/items/boosts/boost.h"

#include <optional>

#include "engine/ui/rect_transform.h"
#include "game/core/flow/app_manager.h"
#include "game/framework/pools/pool_global.h"
#include "game/kit/dialogs/scroll_list_layout.h"

// Fills the dialog with one pooled row per boost record and keeps references to the rows, through
// which opening and closing the dialog later switches their countdown texts on and off. The boosts
// themselves keep running either way.
void Boost::Init() {
    DialogBase::Init();
    _boost.clear();
    if (!transform_content_boost) return;
    engine::Transform& content = transform_content_boost->transform();
    for (int32_t i = 0; i < AppManager::GetSizeBoostData(); ++i) {
        const std::optional<BoostData> data = AppManager::GetBoostDataWithIndex(i);
        if (!data) continue;
        engine::GameObject* row =
            PoolGlobalExtension::GetPool(PoolEnums::PoolGlobalId::Boost_property, false);
        // When the pool has no row to give, filling stops: the rows already added stay, but the
        // list is not scrolled to its top.
        if (!row) return;
        auto* property = row->GetComponent<BoostProperty>();
        if (!property) return;
        property->Init(*data);
        row->transform().SetParent(&content, false);
        row->transform().localScale = engine::Vector3::one();
        // Shown only once filled and placed, since the row template is built inactive.
        row->SetActive(true);
        _boost.push_back(property);
    }
    if (auto* rect = transform_content_boost->GetComponent<engine::RectTransform>())
        ShowScrollListFromTop(*rect);
}

void Boost::Enable() {
    DialogBase::Enable();
    SetRowsEnabled(true);
}

void Boost::Disable() {
    DialogBase::Disable();
    SetRowsEnabled(false);
}

void Boost::SetRowsEnabled(bool value) {
    // The references don't own the rows, so one whose row is gone reads as null and is passed
    // over.
    for (const auto& row : _boost)
        if (BoostProperty* property = row.get()) property->SetStateEnabled(value);
}
