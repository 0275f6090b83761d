// The character dialog's texts as the player reads them.

#include "game/items/character/character_describe.h"

#include "game/items/character/char_information.h"
#include "game/kit/dialogs/dialog.h"

// Looks the dialog up through the dialog manager and reads the strings its text components hold
// now, so the dump repeats what is displayed instead of working the statistics out again. A
// missing manager, a dialog of another type or a disabled one gives null; an unset text nulls only
// its own member.
engine::json::Document DescribeCharInfo() {
    const Dialog* manager = Dialog::Instance.get();
    const auto* info =
        manager
            ? dynamic_cast<const CharInformation*>(manager->Find(DialogEnum::DialogId::CharInfor))
            : nullptr;
    if (!info || !info->IsEnabled()) return nullptr;
    auto text = [](const engine::Ref<engine::Text>& t) {
        return t ? engine::json::Document(t->text) : nullptr;
    };
    return {{"damage", text(info->txt_dmg)},
            {"def", text(info->txt_def)},
            {"block", text(info->txt_block_change)},
            {"crit_rate", text(info->txt_crit_rate)},
            {"crit_damage", text(info->txt_crit_damage)},
            {"spd", text(info->txt_spd)},
            {"leech_life", text(info->txt_leech_life)},
            {"hp", text(info->txt_hp)}};
}
