// The message display's entry points and the refusal texts they pick.
#include "game/kit/messages/message_extension.h"

#include "game/core/texts/app_languages.h"
#include "game/core/texts/text_format.h"
#include "game/kit/messages/ui_message.h"

namespace {
// Picks the refusal for a full tab. Both inventory messages below use it, so a new tab needs its
// case here or both will show the unknown text.
std::string_view FullInventoryText(TabInventoryId id) {
    switch (id) {
        case TabInventoryId::Weapons:
            return AppLanguages::Text_Not_Space_Weapon;
        case TabInventoryId::Armor:
            return AppLanguages::Text_Not_Space_Armor;
        case TabInventoryId::Shield:
            return AppLanguages::Text_Not_Space_Shield;
        case TabInventoryId::Trinket:
            return AppLanguages::Text_Not_Space_Trinket;
        default:
            return AppLanguages::Text_Unknown;
    }
}
}  // namespace

void MessageExtension::DisplayMessage(std::string_view message) {
    if (UIMessage::Instance) UIMessage::Instance->DisplayMessage(message);
}

// The icon is taken by value and moved on, so the display receives this function's share of the
// sprite without another reference count change. The numbers pass through unchanged and in the
// same order; several neighbours share a type, so a swapped pair would still compile.
void MessageExtension::DisplayMessage(std::shared_ptr<engine::Sprite> icon, int32_t lvl,
                                      std::string_view ability, float block_change, int32_t def,
                                      int32_t min_damage, int32_t max_damage, int32_t hp) {
    if (UIMessage::Instance)
        UIMessage::Instance->DisplayMessage(std::move(icon), lvl, ability, block_change, def,
                                            min_damage, max_damage, hp);
}

void MessageExtension::EnableWarningBoss() {
    if (UIMessage::Instance) UIMessage::Instance->EnableWarningBoss();
}

void MessageExtension::EnableLevelUp(int32_t level) {
    if (UIMessage::Instance) UIMessage::Instance->EnableLevelUp(level);
}

// Passes its own hold time, where the other texts use the one-argument form and leave the time to
// the display.
void MessageExtension::MessageHeroFell() {
    if (UIMessage::Instance)
        UIMessage::Instance->DisplayMessage(AppLanguages::Text_hero_fell,
                                            UIMessage::kHintHoldSeconds);
}

void MessageExtension::CloseMessage() {
    if (UIMessage::Instance) UIMessage::Instance->CloseMessage();
}

// The null test comes first, so a missing display is not dereferenced. A false answer therefore
// means that a display exists and its information panel is closed.
bool MessageExtension::IsEnabledInformationEquipment() {
    return !UIMessage::Instance || UIMessage::Instance->IsEnabledInformation();
}

void MessageExtension::MessageFullInventory(TabInventoryId id) {
    DisplayMessage(FullInventoryText(id));
}

// The tab's ordinary refusal is inserted into the no-merge text, so a change to the wording of the
// former shows up in both messages.
void MessageExtension::MessageDeadEndInventory(TabInventoryId id) {
    DisplayMessage(
        TextFormat::Format(AppLanguages::Text_Not_Space_No_Merge, FullInventoryText(id)));
}

// Currency chooses the text, so this function needs no case for each currency.
void MessageExtension::MessageNotCurrency(Currency::CurrencyId currencyId) {
    DisplayMessage(Currency::TextNotPayable(currencyId));
}

// Like the two functions below, it goes through DisplayMessage, so a report made before a display
// exists is dropped here and not kept for later.
void MessageExtension::MessageProgressNotSaved() {
    DisplayMessage(AppLanguages::Text_Progress_Not_Saved);
}

void MessageExtension::MessageFolderNotWritable() {
    DisplayMessage(AppLanguages::Text_Folder_Not_Writable);
}

void MessageExtension::MessageSaveFailed() {
    DisplayMessage(AppLanguages::Text_Save_Failed);
}
