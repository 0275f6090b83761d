// Opening a box: it leaves its tab and an item of its level takes its place.
#include "game/items/box_gift.h"

#include <any>

#include "engine/core/game_object.h"
#include "game/framework/action_event_dispatcher.h"
#include "game/framework/pool_fx.h"
#include "game/framework/sound_manager.h"
#include "game/items/inventory.h"

void GiftBox::TouchBusy() {
    const engine::Vector3 p = GetRendererPosition();
    if (Inventory* inventory = Inventory::InstanceAwake()) {
        inventory->RemoveBoxInTab(this, tab);
        inventory->InstanceEquipmentIcon(level, tab, p, false);
        // The item takes over the box's place in the count.
        inventory->DecreaseCountInventory(tab);
    }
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
