// The game's one table of desktop keys: which key (by the engine's key name) does what. The
// README's table of keys lists the same rows.
#pragma once

#include <span>
#include <string_view>

enum class KeyAction {
    CloseDialog,
    ToggleFullscreen,
    ToggleMute,
    TogglePause,
    SaveScreenshot,
    SaveBugReport,
    Click,  // taps the on-screen button named by `button`, when it shows
};

struct KeyBinding {
    std::string_view key;  // "escape", "f11", "return", "m", "1": the names the engine reports
    bool with_alt;         // only while either Alt key is held
    KeyAction action;
    std::string_view button = {};  // for Click: the button's object name
};

std::span<const KeyBinding> KeyBindings();
