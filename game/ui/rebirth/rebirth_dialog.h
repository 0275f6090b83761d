// The rebirth dialog: what a rebirth keeps and what it takes, the bonus now and after one, and
// the button that asks for it, with a second question before anything is taken. Confirmed, the
// progress starts again from level 1 (Rebirth::Take), is saved, and the battle is built again
// from the save behind the loading screen.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/kit/dialogs/dialog_base.h"

class RebirthDialog : public DialogBase {
  public:
    // Scene data.
    engine::Ref<engine::Text> label_title;  // in the frame's head, the count under it
    engine::Ref<engine::Text> label_count;
    engine::Ref<engine::Text> label_bonus_now;
    engine::Ref<engine::Text> label_bonus_after;
    engine::Ref<engine::Text> label_status;  // the level it needs, or the second question
    engine::Ref<engine::Button> button_start;
    engine::Ref<engine::GameObject> transform_confirm;  // the question's two buttons

    // Opens with the numbers as they are now and no question asked.
    void Enable() override;

    // Asks the second question; does nothing until the level is reached.
    void InteractStartRebirth();
    void InteractConfirmRebirth();
    void InteractCancelRebirth();

    bool IsConfirming() const { return confirming_; }

  private:
    void Refresh();
    bool confirming_ = false;
};

// The button that opens the dialog, in the character dialog: it shows once the level is
// reached, and from the first rebirth on, so the bonus can always be read.
class RebirthEntry : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> button;

    static bool IsShown();

  protected:
    void OnEnable() override;
};
