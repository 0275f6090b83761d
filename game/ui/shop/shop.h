// The shop dialog: its title, and the gem packs and the coin packs, in display order.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/kit/dialogs/dialog_base.h"
#include "game/ui/shop/coin_pack.h"
#include "game/ui/shop/diamond_pack.h"

class Shop : public DialogBase {
  public:
    // Scene data.
    std::vector<engine::Ref<DiamondPack>> DiamondPacks;
    std::vector<engine::Ref<CoinPack>> CoinPacks;
    engine::Ref<engine::Text> label_title;  // in the frame's head

    void Init() override;
    void Enable() override;

  protected:
    // While open: the video buttons follow the hour's count, a watch or the hour ending.
    void Update() override;

  private:
    void RefreshLabels();
    int32_t shown_videos_left_ = -1;
};
