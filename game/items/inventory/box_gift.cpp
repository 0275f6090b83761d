// A box opens in the inventory that holds it, and goes back to its pool.
#include "game/items/inventory/box_gift.h"

void GiftBox::TouchBusy() {
    on_open(*this);
}

void GiftBox::ReturnToPools() {
    if (pool_component) pool_component->ReturnPools();
}
