// The shop dialog's frame content: one row per pack in a scrolling list, the coin packs first,
// then the gem packs, each in the order of its content file.
#pragma once

#include "engine/core/game_object.h"

class DialogBase;

// Buttons are named by kind and by the pack's place in its own list, from 0:
// "InteractBuyCoinPack_0", "InteractAdCoinPack_0", "InteractBuyDiamondPack_0", ...
DialogBase& BuildShopDialog(engine::GameObject& holder, engine::Transform& panel);
