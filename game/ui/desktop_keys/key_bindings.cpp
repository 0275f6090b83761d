/*
 * Holds the fixed table that DesktopKeys goes through on each update, handed out as a view of
 * static data that stays valid for the whole run.
 */
#include "game/ui/desktop_keys/key_bindings.h"

namespace {

// The name in a Click row must equal the button's object name, because DesktopKeys::Click finds
// the button by it.
constexpr KeyBinding kBindings[] = {
    {"escape", false, KeyAction::CloseDialog},
    {"f11", false, KeyAction::ToggleFullscreen},
    {"return", true, KeyAction::ToggleFullscreen},
    {"m", false, KeyAction::ToggleMute},
    {"p", false, KeyAction::TogglePause},
    {"f12", false, KeyAction::SaveScreenshot},
    {"f9", false, KeyAction::SaveBugReport},
    {"c", false, KeyAction::Click, "InteractCraftItem"},
    {"1", false, KeyAction::Click, "InteractTabWeapons"},
    {"2", false, KeyAction::Click, "InteractTabArmor"},
    {"3", false, KeyAction::Click, "InteractTabShield"},
    {"4", false, KeyAction::Click, "InteractTabTrinket"},
    {"b", false, KeyAction::Click, "InteractReleaseBoss"},
};

}  // namespace

std::span<const KeyBinding> KeyBindings() {
    return kBindings;
}
