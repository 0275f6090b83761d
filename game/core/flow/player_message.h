// The one line the rules under the screens (saving, paying) use to tell the player something.
// The message display wakes and takes it; before it, or once it is gone, the words go unsaid,
// as they do through the display's own entry points.
#pragma once

#include <string_view>

#include "engine/core/callback.h"

struct PlayerMessage {
    static void Say(std::string_view text) { display(text); }

    // Set by the message display as it wakes; it falls silent when the display dies.
    static inline engine::Callback<std::string_view> display;
};
