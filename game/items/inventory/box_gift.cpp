// Opening a box: it leaves its tab and an item of its level takes its place.
#include "game/items/inventory/box_gift.h"

#include <any>

#include "engine/core/game_object.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/framework/pools/pool_fx.h"
#include "game/framework/sound/sound_manager.h"
#include "game/items/inventory/inventory.h"

void GiftBox::TouchBusy() {
    const engine::Vector3 p = GetRendererPosition();
    Inventory* inventory = Inventory::InstanceAwake();
    // The box stays, closed, unless its item exists: opening never loses it.
    if (!inventory || !inventory->InstanceEquipmentIcon(level, tab, p, false)) return;
    inventory->RemoveBoxInTab(this, tab);
    // The item takes over the box's place in the count.
    inventory->DecreaseCountInventory(tab);
    if (engine::GameObject* fx = PoolFxExtension::GetPool(PoolEnums::PoolFxId::fx_unbox, false)) {
        fx->transform().SetPosition(p);
        fx->SetActive(true);
    }
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_UnBox);
    ReturnToPools();
    ActionExtension::PostActionEvent(ActionEnums::ActionID::RefreshInventoryCount, std::any(tab));
}

void GiftBox::ReturnToPools() {
    if (pool_component) pool_component->ReturnPools();
}
