/*
 * Counts the layers holding the screen and works out the shared dialog flag at each change.
 */
#include "game/kit/dialogs/screen_hold.h"

#include "game/kit/dialogs/dialog.h"

void ScreenHold::Set(bool held) {
    // Also keeps the destructor's Set(false) from lowering the count for a layer that was not
    // holding.
    if (held == held_) return;
    held_ = held;
    holders_ += held ? 1 : -1;
    Dialog::IsEnabled = held || DialogExtension::IsAnyDialogOpen() || IsAnyHeld();
}
