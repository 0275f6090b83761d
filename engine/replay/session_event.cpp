/*
 * Builds session events, applies them to the game and converts them to and from one line of text.
 * One struct serves every kind: the factory functions fill the fields a kind uses, and Apply and
 * FormatEvent switch on the kind to know which to read. A line opens with a one-letter code;
 * CodeOf writes it and ParseEvent reads it, so a new kind needs both. ParseEvent also holds the
 * limits on values, which the factories do not check.
 */
#include "engine/replay/session_event.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// Beyond these no real frame, pointer or screen goes; a line past them is no event.
constexpr float kLongestTick = 3600;
constexpr float kFarthestPointer = 1e6f;
// 32768, itself still accepted.
constexpr int kLargestScreen = 1 << 15;

std::optional<float> ParseFloat(std::string_view text) {
    // std::from_chars for floats is missing from some standard libraries the game builds with.
    std::string copy(text);
    // strtof needs a terminated string, which a view does not promise, hence the copy. It stops at
    // the first character it cannot use, so `end` must reach the end of the copy: "1.5x" is
    // refused. The finite test refuses "inf", "nan" and overflow such as "1e999".
    char* end = nullptr;
    const float value = std::strtof(copy.c_str(), &end);
    if (copy.empty() || end != copy.c_str() + copy.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

template <class Int>
std::optional<Int> ParseInt(std::string_view text) {
    Int value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports a value too large for the type through `error`, and leaves `end` short
    // for trailing characters such as "12a".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<unsigned> ParseHexByte(std::string_view text) {
    unsigned value = 0;
    // Takes no sign and no "0x" prefix; FromHex passes two characters, so the value stays within
    // 255.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The two words of the rest of a line.
bool SplitTwo(std::string_view text, std::string_view& first, std::string_view& second) {
    // Splits at the first space only: "1 2 3" gives "1" and "2 3", and the number parsers refuse
    // the second.
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) return false;
    first = text.substr(0, space);
    second = text.substr(space + 1);
    return true;
}

std::string Number(float value) {
    // The longest result, such as "-1.23456789e-38", has 15 characters, so 32 leave ample room.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));  // exact for a float
    return text;
}

// Typed text as hexadecimal bytes: it may hold spaces, control bytes and UTF-8.
std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    // Unsigned, so both indexes stay within 0 to 15; a negative char such as 0xC3 would index
    // before the digits.
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const auto byte = ParseHexByte(text.substr(i, 2));
        if (!byte) return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

constexpr char CodeOf(SessionEvent::Kind kind) {
    using Kind = SessionEvent::Kind;
    switch (kind) {
        case Kind::Tick:
            return 't';
        case Kind::PointerDown:
            return 'd';
        case Kind::PointerUp:
            return 'u';
        case Kind::PointerMove:
            return 'm';
        case Kind::KeyDown:
            return 'k';
        case Kind::KeyUp:
            return 'r';
        case Kind::Pause:
            return 'p';
        case Kind::Resume:
            return 'c';
        case Kind::Quit:
            return 'q';
        case Kind::ScreenSize:
            return 's';
        // Both clock kinds share a code; the "-" in place of a number tells them apart.
        case Kind::WallClock:
        case Kind::NoWallClock:
            return 'w';
        case Kind::Text:
            return 'x';
    }
    // Reached only for a value outside the enum, and '?' is a code ParseEvent refuses.
    return '?';
}

}  // namespace

SessionEvent SessionEvent::Tick(float seconds) {
    // The kind is not set here, so a default-made event has to be a tick.
    SessionEvent event;
    event.seconds = seconds;
    return event;
}

SessionEvent SessionEvent::Pointer(Kind kind, Vector2 at) {
    SessionEvent event;
    event.kind = kind;
    event.at = at;
    return event;
}

SessionEvent SessionEvent::Key(bool down, std::string_view name) {
    SessionEvent event;
    event.kind = down ? Kind::KeyDown : Kind::KeyUp;
    // Leaves at least one byte after the name for the NUL that KeyName stops at; longer input is
    // cut.
    const std::size_t length = std::min(name.size(), kKeyBytes - 1);
    std::copy_n(name.data(), length, event.key.begin());
    return event;
}

SessionEvent SessionEvent::Text(std::string_view text) {
    // Text shares the key buffer and so its length limit, and is read back through KeyName too.
    SessionEvent event = Key(true, text);
    event.kind = Kind::Text;
    return event;
}

SessionEvent SessionEvent::Simple(Kind kind) {
    SessionEvent event;
    event.kind = kind;
    return event;
}

SessionEvent SessionEvent::Screen(int width, int height) {
    SessionEvent event;
    event.kind = Kind::ScreenSize;
    event.width = width;
    event.height = height;
    return event;
}

SessionEvent SessionEvent::Clock(std::optional<int64_t> seconds) {
    SessionEvent event;
    event.kind = seconds ? Kind::WallClock : Kind::NoWallClock;
    // The 0 only fills the field; the kind tells a missing clock from a real reading of 0.
    event.clock = seconds.value_or(0);
    return event;
}

std::string_view SessionEvent::KeyName() const {
    return std::string_view(key.data());
}

void Apply(const SessionEvent& event) {
    using Kind = SessionEvent::Kind;
    switch (event.kind) {
        case Kind::PointerDown:
        case Kind::PointerUp:
            Input::InjectPointer(event.kind == Kind::PointerDown, event.at);
            break;
        case Kind::PointerMove:
            Input::InjectPointerMove(event.at);
            break;
        case Kind::KeyDown:
        case Kind::KeyUp:
            Input::InjectKey(event.KeyName(), event.kind == Kind::KeyDown);
            break;
        case Kind::Text:
            Input::InjectText(event.KeyName());
            break;
        case Kind::Pause:
        case Kind::Resume:
            Application::Pause(event.kind == Kind::Pause);
            break;
        case Kind::Quit:
            Application::Quit();
            break;
        case Kind::ScreenSize:
            engine::Screen::SetSize(event.width, event.height);
            break;
        // Nothing is injected for these; a caller that needs their seconds or clock must read them
        // from the event.
        case Kind::Tick:
        case Kind::WallClock:
        case Kind::NoWallClock:
            break;
    }
}

// Gives the line without a newline, which the writer of a recording must add, as ParseRecording
// drops a last line lacking one. A press at (225, 400) becomes "d 225 400".
std::string FormatEvent(const SessionEvent& event) {
    using Kind = SessionEvent::Kind;
    std::string line(1, CodeOf(event.kind));
    switch (event.kind) {
        case Kind::Tick:
            return line + ' ' + Number(event.seconds);
        case Kind::PointerDown:
        case Kind::PointerUp:
        case Kind::PointerMove:
            return line + ' ' + Number(event.at.x) + ' ' + Number(event.at.y);
        case Kind::KeyDown:
        case Kind::KeyUp:
            return line + ' ' + std::string(event.KeyName());
        case Kind::ScreenSize:
            return line + ' ' + std::to_string(event.width) + ' ' + std::to_string(event.height);
        case Kind::WallClock:
            return line + ' ' + std::to_string(event.clock);
        case Kind::NoWallClock:
            return line + " -";
        case Kind::Text:
            return line + ' ' + Hex(event.KeyName());
        case Kind::Pause:
        case Kind::Resume:
        case Kind::Quit:
            return line;
    }
    return line;
}

std::optional<SessionEvent> ParseEvent(std::string_view line) {
    using Kind = SessionEvent::Kind;
    if (line.empty()) return std::nullopt;
    const char code = line[0];
    // Just the codes without arguments are valid alone; a bare "t" is refused here, and "p 1" by
    // the switch below.
    if (line.size() == 1) {
        if (code == 'p') return SessionEvent::Simple(Kind::Pause);
        if (code == 'c') return SessionEvent::Simple(Kind::Resume);
        if (code == 'q') return SessionEvent::Simple(Kind::Quit);
        return std::nullopt;
    }
    if (line[1] != ' ') return std::nullopt;
    const std::string_view rest = line.substr(2);
    std::string_view first, second;
    switch (code) {
        case 't': {
            const auto seconds = ParseFloat(rest);
            // Both 0 and kLongestTick itself pass. NaN, which would slip through these
            // comparisons, was already refused by ParseFloat.
            if (!seconds || *seconds < 0 || *seconds > kLongestTick) return std::nullopt;
            return SessionEvent::Tick(*seconds);
        }
        case 'd':
        case 'u':
        case 'm': {
            if (!SplitTwo(rest, first, second)) return std::nullopt;
            const auto x = ParseFloat(first), y = ParseFloat(second);
            // Negative positions are accepted; the limit applies to the distance from 0 on each
            // axis.
            if (!x || !y || std::fabs(*x) > kFarthestPointer || std::fabs(*y) > kFarthestPointer)
                return std::nullopt;
            const Kind kind = code == 'd'   ? Kind::PointerDown
                              : code == 'u' ? Kind::PointerUp
                                            : Kind::PointerMove;
            return SessionEvent::Pointer(kind, {*x, *y});
        }
        case 'k':
        case 'r': {
            // Key would silently cut a name this long, so it is refused instead and an accepted
            // name is kept whole.
            if (rest.empty() || rest.size() >= SessionEvent::kKeyBytes) return std::nullopt;
            // Spaces may appear, as the name is the whole rest of the line. Bytes from 0x80 up
            // fail one test or the other, whether char is signed or not.
            for (const char c : rest)
                if (c < ' ' || c > '~') return std::nullopt;
            return SessionEvent::Key(code == 'k', rest);
        }
        case 's': {
            if (!SplitTwo(rest, first, second)) return std::nullopt;
            const auto width = ParseInt<int>(first), height = ParseInt<int>(second);
            // The lower bound keeps Screen::SetSize from having to raise a size to one pixel.
            if (!width || !height || *width < 1 || *height < 1 || *width > kLargestScreen ||
                *height > kLargestScreen)
                return std::nullopt;
            return SessionEvent::Screen(*width, *height);
        }
        case 'x': {
            const auto text = FromHex(rest);
            // The length is that of the decoded bytes, half the hexadecimal digits. A NUL is
            // refused because KeyName would stop there: "610062" would read back as "a".
            if (!text || text->empty() || text->size() >= SessionEvent::kKeyBytes ||
                text->find('\0') != std::string::npos)
                return std::nullopt;
            return SessionEvent::Text(*text);
        }
        case 'w': {
            // Tested before ParseInt, which would refuse a lone "-"; a negative number such as
            // "-5" goes on to it and is accepted.
            if (rest == "-") return SessionEvent::Clock(std::nullopt);
            const auto seconds = ParseInt<int64_t>(rest);
            if (!seconds) return std::nullopt;
            return SessionEvent::Clock(*seconds);
        }
        default:
            return std::nullopt;
    }
}

}  // namespace engine
