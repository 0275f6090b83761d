// The one line the rules under the screens (saving, paying) use to tell the player something.
// The message display wakes and takes it; before it, or once it is gone, the words go unsaid,
// as they do through the display's own entry points, unless they are to wait for it.
#pragma once

#include <string_view>

#include "engine/core/callback.h"

struct PlayerMessage {
    static void Say(std::string_view text) { display(text); }
    // Said now when a display is up, else by the next one as it wakes: for what the start finds
    // out before there is any screen to say it on (a save set aside).
    static void SayWhenShown(std::string_view text);

    // The message display as it wakes: it takes the words, and says what waited for it.
    static void Show(engine::Callback<std::string_view> display);
    // Falls silent when the display dies.
    static inline engine::Callback<std::string_view> display;
};
