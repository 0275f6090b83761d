/*
 * Reports the rebirth as a JSON document from two sources: the numbers come from the saved
 * progress and the configuration, the texts from the labels of the dialog. Scene objects are
 * looked up on each call and may be absent, in which case their members are null. Nothing is
 * changed by reading.
 */
#include "game/ui/rebirth/rebirth_describe.h"

#include "engine/core/scene.h"
#include "game/core/data/game_config.h"
#include "game/core/rules/rebirth_bonus.h"
#include "game/core/save/user_data.h"
#include "game/kit/dialogs/dialog.h"
#include "game/ui/rebirth/rebirth_dialog.h"

namespace {

engine::json::Document TextOf(const engine::Ref<engine::Text>& label) {
    const engine::Text* text = label.get();
    if (!text) return nullptr;
    return text->text;
}

// can_start is false while the second question is up, since RebirthDialog::Refresh hides the start
// button then, even though it stays interactable.
engine::json::Document DescribeDialog(const RebirthDialog& dialog) {
    const engine::Button* start = dialog.button_start.get();
    return {
        {"count", TextOf(dialog.label_count)},
        {"bonus_now", TextOf(dialog.label_bonus_now)},
        {"bonus_after", TextOf(dialog.label_bonus_after)},
        {"status", TextOf(dialog.label_status)},
        {"can_start", start && start->gameObject().activeInHierarchy() && start->interactable},
        {"confirming", dialog.IsConfirming()},
    };
}

}  // namespace

engine::json::Document DescribeRebirth() {
    const UserData& progress = UserData::Instance;
    const GameConfig& config = GameConfig::Instance;
    const bool offered = RebirthBonus::IsOffered(progress, config);
    const float bonus = RebirthBonus::Share(progress);
    const Dialog* manager = Dialog::Instance.get();
    // The cast gives null both when the manager finds no such dialog and when what it finds is of
    // another type.
    const auto* dialog =
        manager ? dynamic_cast<const RebirthDialog*>(manager->Find(DialogEnum::DialogId::Rebirth))
                : nullptr;
    const RebirthEntry* entry = engine::FindObjectOfType<RebirthEntry>();
    const engine::GameObject* button = entry ? entry->button.get() : nullptr;
    // While no rebirth is offered, bonus_after equals bonus. The dialog's own label differs here:
    // it already adds the gain of the configured level.
    return {
        {"available", offered},
        {"level", config.rebirth_level},
        {"count", progress.rebirth_count},
        {"bonus", bonus},
        {"bonus_after",
         offered ? bonus + RebirthBonus::GainAt(progress.level_process, config) : bonus},
        {"entry", button ? engine::json::Document(button->activeInHierarchy()) : nullptr},
        {"dialog", dialog && dialog->IsEnabled() ? DescribeDialog(*dialog) : nullptr},
    };
}
