/*
 * Fills a skill's row from the save and the skill's data, and sells its next level for currency or
 * for a watched advertisement. Both ways of paying end in Grant, which records the level and moves
 * the row on to the following one.
 */
#include "game/items/skills/skill_property.h"

#include "engine/core/guard.h"
#include "game/ads/rewards/rewarded_ad_extension.h"
#include "game/art/art_library.h"
#include "game/core/events/action_events.h"
#include "game/core/flow/app_manager.h"
#include "game/core/save/save_game.h"
#include "game/core/save/user_data.h"
#include "game/core/texts/helper_texts.h"
#include "game/core/wallet/wallet.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/items/skills/ability_enum.h"
#include "game/sound/sound_manager.h"

void SkillProperty::Init(const Skill& data) {
    skill = data;
    // The row holds the level on offer, not the owned one: with level 3 owned this is 4.
    level = UserData::Instance.GetLevelSkill(skill.id) + 1;
    if (txt_name) txt_name->text = Helper::GetNameAbility(skill.id);
    if (engine::Image* icon = img_icon_skill.get()) {
        const std::string* name = AppManager::GetIconSkill(skill.id);
        icon->sprite = name ? ArtLibrary::GetSprite(*name) : nullptr;
    }
    if (buy_btn)
        buy_btn->gameObject().name = "InteractBuySkill_" + std::string(AbilityEnum::Name(skill.id));
    previous_value_ability = UserData::Instance.GetValueSkill(skill.id);
    LoadStep(AppManager::GetDataSkillDetail(skill, level));
    Refresh();
}

void SkillProperty::InteractBuy() {
    if (price != 0)
        Wallet::Pay(currency_id, price, engine::Guarded(this, &SkillProperty::OnBuyCompleted));
    else
        RewardedAdExtension::ShowAdSkill(engine::Guarded(this, &SkillProperty::OnBuyCompleted2));
    // Played on every tap, whether or not the purchase goes through.
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}

void SkillProperty::OnBuyCompleted() {
    Grant();
}

void SkillProperty::OnBuyCompleted2() {
    Grant();
}

// The level and value on offer must be stored before LoadStep replaces them with the next step's.
// With 3 owned, 4 is saved, then the row offers 5. The event follows the save, so its listeners
// find the new level there.
void SkillProperty::Grant() {
    previous_value_ability = value_ability;
    UserData::Instance.SetSkill(skill.id, level, value_ability);
    SaveGame::Save();
    ActionExtension::PostActionEvent(ActionEvents::RefreshAbility{skill.id});
    ++level;
    LoadStep(AppManager::GetDataSkillDetail(skill, level));
    Refresh();
}

void SkillProperty::Refresh() {
    RefreshDisplay(Helper::GetTextDescriptionAbility(skill.id, previous_value_ability),
                   Helper::GetTextNextValueAbility(skill.id, value_ability));
    // Asks about the level on offer, as `level` is already one past the owned one.
    RefreshBuyState(!skill.IsMaxLevel(level));
}
