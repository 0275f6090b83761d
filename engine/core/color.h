// Colours: a float colour for everything the game sets, and the byte form the pixels store.
// Both are plain values; hex parsing accepts "#RRGGBB" and "#RRGGBBAA" in either letter case.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace engine {

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    bool operator==(const Color32&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;

    // On failure returns white and sets *ok to false; ok may be null.
    static Color FromHex(std::string_view hex, bool* ok = nullptr) {
        Color32 bytes;
        const bool parsed = ParseHex(hex, bytes);
        if (ok) *ok = parsed;
        return parsed ? FromBytes(bytes) : Color{};
    }

    static constexpr Color FromBytes(Color32 c) {
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }

    Color32 ToBytes() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

  private:
    static uint8_t ToByte(float v) {
        if (!(v > 0)) return 0;  // written this way so NaN becomes 0 too
        return static_cast<uint8_t>(std::lround(std::min(v, 1.0f) * 255.0f));
    }

    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    static bool ParseHex(std::string_view hex, Color32& out) {
        if (hex.empty() || hex[0] != '#') return false;
        hex.remove_prefix(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        uint8_t channels[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < hex.size(); i += 2) {
            const int high = HexDigit(hex[i]);
            const int low = HexDigit(hex[i + 1]);
            if (high < 0 || low < 0) return false;
            channels[i / 2] = static_cast<uint8_t>(high * 16 + low);
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
};

}  // namespace engine
