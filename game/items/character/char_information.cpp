// The character dialog's filling: worn items from the save, statistics from the hero.

#include "game/items/character/char_information.h"

#include "game/battle/hero/player.h"
#include "game/battle/loop/game_manager.h"
#include "game/core/save/user_data.h"
#include "game/core/texts/text_format.h"

namespace {

// An empty slot has no picture and is hidden.
void ShowItem(engine::Image* image, SlotMarks& marks, const SpriteLookup& sprites,
              const EquipmentIcon& icons, TabInventoryId kind) {
    // The level comes from the save, and 0 or less means that nothing is worn. The marks are
    // updated before the image is checked, so they follow the save even when the slot has no
    // image.
    const int32_t level = UserData::Instance.GetEquippedLevel(kind);
    marks.ShowWorn(level);
    if (!image) return;
    image->sprite = level > 0 ? ItemSprite(sprites, icons, level) : nullptr;
    // A worn item whose picture the lookup can't give hides the image just as an empty slot does.
    image->gameObject().SetActive(image->sprite != nullptr);
}

// Texts left unset in the scene data are skipped. The string is taken by value so that it can be
// moved into the label.
void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

// The stat is held as a fraction: 0.25 is multiplied by 100 and shown as 25%.
std::string Percent(CharacterStat& stat) {
    return TextFormat::Format("{0}%", stat.Value() * 100);
}

}  // namespace

// The items need only the save, so they are drawn before the hero is looked for. Without a game
// manager or a hero the dialog closes itself and the statistics keep their former texts.
void CharInformation::Enable() {
    DialogBase::Enable();
    ShowEquipment();
    GameManager* game = GameManager::Instance.get();
    if (!game || !game->GetPlayer()) {
        DialogExtension::DisableDialog(dialog_id);
        return;
    }
    ShowStats();
}

void CharInformation::ShowEquipment() {
    ShowItem(armor.get(), armor_marks, sprites, armor_icon, TabInventoryId::Armor);
    ShowItem(shield.get(), shield_marks, sprites, shield_icon, TabInventoryId::Shield);
    ShowItem(trinket.get(), trinket_marks, sprites, trinket_icon, TabInventoryId::Trinket);
    ShowItem(weapon.get(), weapon_marks, sprites, weapon_icon, TabInventoryId::Weapons);
}

// The statistics themselves: a boost's passing multiplier is not part of them.
void CharInformation::ShowStats() {
    SetText(txt_dmg, TextFormat::Format("{0:0} - {1:0}", Player::MIN_DAMAGE.Value(),
                                        Player::MAX_DAMAGE.Value()));
    SetText(txt_def, TextFormat::General(Player::PHYSIC_DEFENSE.Value()));
    SetText(txt_spd, TextFormat::Custom(Player::SPD.Value(), "0.00"));
    SetText(txt_block_change, Percent(Player::BLOCK_CHANGE));
    SetText(txt_leech_life, Percent(Player::LEECH_LIFE));
    SetText(txt_crit_rate, Percent(Player::CRITICAL_CHANGE));
    SetText(txt_crit_damage, Percent(Player::CRITICAL_DAMAGE));
    // The current health is a plain number, while the maximum is a stat read through Value().
    SetText(txt_hp,
            TextFormat::Format("{0:0.0} / {1:0.0}", Player::CURRENT_HP, Player::HP.Value()));
}
