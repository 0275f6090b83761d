// What the bot does: one line for the log and the player's input that carries it out, as the
// steps of a script (taps, drags, clicks on named buttons, answers to an advertisement).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bot {

struct Input {
    // Away: the game paused, `seconds` passing outside it, then resumed (a phone put down).
    enum class Kind { Click, Tap, Drag, Away };
    Kind kind = Kind::Click;
    std::string name;  // the button for Click
    float from_x = 0, from_y = 0, to_x = 0, to_y = 0;
    int64_t seconds = 0;  // for Away

    static Input Click(std::string button) { return {Kind::Click, std::move(button)}; }
    static Input Tap(float x, float y) { return {Kind::Tap, {}, x, y, x, y}; }
    static Input Drag(float from_x, float from_y, float to_x, float to_y) {
        return {Kind::Drag, {}, from_x, from_y, to_x, to_y};
    }
    static Input Away(int64_t seconds) { return {Kind::Away, {}, 0, 0, 0, 0, seconds}; }
};

// An action without inputs is a wait: the player looks again after his reaction time.
struct Action {
    std::string line;  // "bot: merge Armor 2+2"
    std::vector<Input> inputs;
    // A merge, checked at the next look: the tab (by order) and the level dragged.
    int merge_tab = -1, merge_level = 0;
};

}  // namespace bot
