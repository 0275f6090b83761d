/*
 * Fills the row of one gear and carries its purchase through. While the row is shown, `level` is
 * the level on offer, one above the owned one, and LoadStep loads that level's data. A press hands
 * the price to the wallet with OnBuyCompleted as the callback; that stores and saves the bought
 * level before listeners hear of it, then moves the row on to the next level.
 */
#include "game/items/gear/gear_property.h"

#include "engine/core/guard.h"
#include "game/art/art_library.h"
#include "game/core/events/action_events.h"
#include "game/core/flow/app_manager.h"
#include "game/core/save/save_game.h"
#include "game/core/save/user_data.h"
#include "game/core/texts/helper_texts.h"
#include "game/core/wallet/wallet.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/items/gear/gear_enum.h"
#include "game/sound/sound_manager.h"

void GearProperty::Init(const Gear& gear) {
    gear_data = gear;
    // A gear not yet owned, at level 0, offers level 1.
    level = UserData::Instance.GetLevelGear(gear_data.id) + 1;
    if (txt_name) txt_name->text = Helper::GetNameGear(gear_data.id);
    if (engine::Image* icon = img_icon_gear.get()) {
        const std::string* name = AppManager::GetIconGear(gear_data.id);
        icon->sprite = name ? ArtLibrary::GetSprite(*name) : nullptr;
    }
    if (buy_btn)
        buy_btn->gameObject().name = "InteractBuyGear_" + std::string(GearEnum::Name(gear_data.id));
    previous_value_ability = UserData::Instance.GetValueGear(gear_data.id);
    LoadStep(AppManager::GetDataGearDetail(gear_data, level));
    Refresh();
}

void GearProperty::InteractBuy() {
    Wallet::Pay(currency_id, price, engine::Guarded(this, &GearProperty::OnBuyCompleted));
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}

void GearProperty::OnBuyCompleted() {
    // Must come before LoadStep, which loads the next step: the value just bought becomes the
    // owned one in the description.
    previous_value_ability = value_ability;
    UserData::Instance.SetGear(gear_data.id, level, value_ability);
    SaveGame::Save();
    ActionExtension::PostActionEvent(ActionEvents::RefreshGear{gear_data.id});
    ++level;
    LoadStep(AppManager::GetDataGearDetail(gear_data, level));
    Refresh();
}

void GearProperty::Refresh() {
    RefreshDisplay(Helper::GetDescriptionGear(gear_data.id, previous_value_ability),
                   Helper::GetTextNextValueGear(gear_data.id, value_ability));
    RefreshBuyState(!gear_data.IsMaxLevel(level));
}
