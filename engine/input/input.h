// The input the game reads: the primary pointer (mouse or first finger) and keys by name, as
// latched at the start of the frame. The backend, tests, scripts and the bot all inject here.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Input {
  public:
    // Button 0 is the primary pointer; there is no other. Down and Up are true only on the
    // frame of the press or release; the button reads as held from the press to the release.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels, origin bottom-left, z = 0.
    static Vector3 mousePosition();

    // Key names as the backend writes them ("space", "escape", "q"), in any letter case.
    static bool GetKeyDown(std::string_view name);
    static bool GetKey(std::string_view name);
    static bool GetKeyUp(std::string_view name);

    // The text typed since the last frame, in UTF-8, as the keyboard's layout makes it; a
    // backspace is '\b' (every repeat of a held one too) and the return key '\n'.
    static std::string_view inputString();

    static inline bool multiTouchEnabled = true;
    // A panel that reads the keyboard itself (a text field) holds it: keys that act on their
    // own, the game's shortcuts, stay quiet meanwhile.
    static inline bool keyboardTaken = false;

    // Events take effect at the start of the next frame, one press or release per frame, so a
    // tap injected between two frames still gives a Down frame and then an Up frame.
    static void InjectPointer(bool down, Vector2 screen_position);
    static void InjectPointerMove(Vector2 screen_position);
    static void InjectKey(std::string_view name, bool down);
    // Typed text, seen by the next frame's inputString.
    static void InjectText(std::string_view text);
};

}  // namespace engine
