/*
 * Passes the dialog's life cycle on to its packs: each is initialised once per Init, and the
 * language-dependent labels are written then and again at every opening.
 */
#include "game/ui/shop/shop.h"

void Shop::Init() {
    DialogBase::Init();
    // An unset entry is skipped, so a gap in the list doesn't stop the packs after it.
    for (const auto& ref : DiamondPacks)
        if (DiamondPack* pack = ref.get()) pack->Init();
    for (const auto& ref : CoinPacks)
        if (CoinPack* pack = ref.get()) pack->Init();
    RefreshLabels();
}

void Shop::Enable() {
    DialogBase::Enable();
    RefreshLabels();
}

void Shop::RefreshLabels() {
    for (const auto& ref : DiamondPacks)
        if (DiamondPack* pack = ref.get()) pack->RefreshPrice();
    for (const auto& ref : CoinPacks)
        if (CoinPack* pack = ref.get()) pack->RefreshEarn();
}
