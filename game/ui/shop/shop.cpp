/*
 * Keeps the labels of the gem and coin packs in step with the shop's video count: Init fills them,
 * Enable refreshes them at each opening, and Update follows the count while the dialog is open.
 */
#include "game/ui/shop/shop.h"

#include "game/core/data/game_config.h"
#include "game/core/save/save_clock.h"
#include "game/core/save/user_data.h"
#include "game/ui/shop/shop_videos.h"

void Shop::Init() {
    DialogBase::Init();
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

void Shop::Update() {
    if (!IsEnabled()) return;
    const int32_t left =
        ShopVideos::Left(UserData::Instance, GameConfig::Instance, SaveClock::Now());
    // The stored count starts at -1, so the first open frame with a count of 0 or more writes the
    // labels. After that a change from 3 to 2 writes them once, and later frames stop here.
    if (left == shown_videos_left_) return;
    for (const auto& ref : DiamondPacks)
        if (DiamondPack* pack = ref.get()) pack->ShowVideosLeft();
    for (const auto& ref : CoinPacks)
        if (CoinPack* pack = ref.get()) pack->ShowVideosLeft();
    shown_videos_left_ = left;
}

void Shop::RefreshLabels() {
    for (const auto& ref : DiamondPacks)
        if (DiamondPack* pack = ref.get()) pack->RefreshPrice();
    for (const auto& ref : CoinPacks)
        if (CoinPack* pack = ref.get()) pack->RefreshEarn();
}
