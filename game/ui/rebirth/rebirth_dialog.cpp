/*
 * Runs the rebirth dialog as a small two-step exchange around one flag, confirming_. Each press
 * changes the flag and calls Refresh, which sets all labels and buttons from the flag, the saved
 * progress and the configuration. Only a confirmation given while the flag is set reaches
 * Rebirth::Take, followed by the save and the reload of the scene. RebirthEntry decides separately
 * whether the button leading here is shown.
 */
#include "game/ui/rebirth/rebirth_dialog.h"

#include <cmath>
#include <string>

#include "game/core/data/game_config.h"
#include "game/core/flow/loading_manager.h"
#include "game/core/flow/scene_enum.h"
#include "game/core/rules/rebirth_bonus.h"
#include "game/core/save/save_game.h"
#include "game/core/save/user_data.h"
#include "game/core/texts/app_languages.h"
#include "game/core/texts/text_format.h"
#include "game/sound/sound_manager.h"
#include "game/ui/rebirth/rebirth.h"

namespace {

// "+50%": a share as a whole percent.
std::string PercentText(float share) {
    // Rounds to the nearest whole percent, halves away from zero: a share of 0.125 becomes 12.5
    // and is shown as 13.
    return TextFormat::Format(AppLanguages::Text_rebirth_percent,
                              std::to_string(static_cast<int64_t>(std::lround(share * 100))));
}

void PlayClick() {
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}

}  // namespace

// The flag outlives a closed dialog, so it is cleared before Refresh; otherwise a question left
// open would be there again.
void RebirthDialog::Enable() {
    DialogBase::Enable();
    confirming_ = false;
    Refresh();
}

void RebirthDialog::InteractStartRebirth() {
    PlayClick();
    if (!RebirthBonus::IsOffered(UserData::Instance, GameConfig::Instance)) return;
    confirming_ = true;
    Refresh();
}

void RebirthDialog::InteractCancelRebirth() {
    PlayClick();
    confirming_ = false;
    Refresh();
}

// Checks the flag and the offer again, so a call without the question asked changes nothing. The
// order after that matters: Take only alters memory, Save must store the result, and the loading
// comes last because the scene is rebuilt from that data.
void RebirthDialog::InteractConfirmRebirth() {
    PlayClick();
    if (!confirming_ || !RebirthBonus::IsOffered(UserData::Instance, GameConfig::Instance)) return;
    confirming_ = false;
    Rebirth::Take(UserData::Instance, GameConfig::Instance);
    SaveGame::Save();
    DialogExtension::DisableDialog(dialog_id);
    // Everything the battle shows is built from the save: built again, it starts at level 1.
    LoadingManagerExtension::ExecuteLoading(SceneEnum::SceneId::Scene_Dev);
}

void RebirthDialog::Refresh() {
    const UserData& progress = UserData::Instance;
    const GameConfig& config = GameConfig::Instance;
    const bool offered = RebirthBonus::IsOffered(progress, config);
    const float now = RebirthBonus::Share(progress);
    if (label_count)
        label_count->text = TextFormat::Format(AppLanguages::Text_rebirth_count,
                                               std::to_string(progress.rebirth_count));
    if (label_bonus_now) label_bonus_now->text = PercentText(now);
    if (label_bonus_after) {
        // Before the level, what a rebirth at it would bring.
        const int32_t level = offered ? progress.level_process : config.rebirth_level;
        // With a configured level of 30, a player at level 12 sees the gain of level 30, and one
        // at level 34 the gain of 34.
        label_bonus_after->text = PercentText(now + RebirthBonus::GainAt(level, config));
    }
    if (label_status) {
        // The question wins over the other two texts; without it, the line names the level reached
        // or the level still needed.
        label_status->text = confirming_ ? std::string(AppLanguages::Text_rebirth_question)
                             : offered   ? TextFormat::Format(AppLanguages::Text_rebirth_ready,
                                                              std::to_string(progress.level_process))
                                         : TextFormat::Format(AppLanguages::Text_rebirth_needs,
                                                              std::to_string(config.rebirth_level));
    }
    if (button_start) {
        button_start->interactable = offered;
        // The start button gives way to the two answer buttons, which are laid out in the same
        // place.
        button_start->gameObject().SetActive(!confirming_);
    }
    if (transform_confirm) transform_confirm->SetActive(confirming_);
}

bool RebirthEntry::IsShown() {
    return RebirthBonus::IsOffered(UserData::Instance, GameConfig::Instance) ||
           UserData::Instance.rebirth_count > 0;
}

void RebirthEntry::OnEnable() {
    // Worked out only on enabling, so a level reached while the holder is already active shows up
    // the next time it is enabled.
    if (button) button->SetActive(IsShown());
}
