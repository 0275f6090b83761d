// What reaches a running world from outside it, one frame after another: the steps of time,
// the pointer and keys, pause and quit, the screen's size and each reading of the calendar
// clock. Fed through here, a session can be kept and fed again to the same effect.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

struct SessionEvent {
    enum class Kind : uint8_t {
        Tick,  // one frame of `seconds`
        PointerDown,
        PointerUp,
        PointerMove,
        KeyDown,
        KeyUp,
        Pause,
        Resume,
        Quit,
        ScreenSize,   // `width` × `height` pixels
        WallClock,    // the clock read `clock`
        NoWallClock,  // the clock read gave nothing
        Text,         // typed text, its bytes in `key`
    };
    // Key names are short ("f9", "left alt"); a longer one is cut, the same way for the game
    // and the recording, so both see one name.
    static constexpr std::size_t kKeyBytes = 24;

    Kind kind = Kind::Tick;
    float seconds = 0;
    Vector2 at;  // the pointer, in screen pixels
    int width = 0, height = 0;
    int64_t clock = 0;
    std::array<char, kKeyBytes> key{};  // zero-terminated: a key's name or typed text

    static SessionEvent Tick(float seconds);
    static SessionEvent Pointer(Kind kind, Vector2 at);
    static SessionEvent Key(bool down, std::string_view name);
    // At most kKeyBytes - 1 bytes: longer text is sent as several events.
    static SessionEvent Text(std::string_view text);
    static SessionEvent Simple(Kind kind);  // Pause, Resume, Quit
    static SessionEvent Screen(int width, int height);
    static SessionEvent Clock(std::optional<int64_t> seconds);
    std::string_view KeyName() const;
};

// Hands the event to the world's input, the application or the screen. Ticks and clock
// readings are the driver's, and do nothing here.
void Apply(const SessionEvent& event);

// One line of text without its newline, and back; none for a line that is no event.
std::string FormatEvent(const SessionEvent& event);
std::optional<SessionEvent> ParseEvent(std::string_view line);

}  // namespace engine
