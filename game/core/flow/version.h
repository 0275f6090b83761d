// The game's own version texts; the version shown to the player comes from the application.
#pragma once

#include <string_view>

struct Version {
    static constexpr std::string_view version = "1.0";
    // Also the stored "last version update" of a fresh install.
    static constexpr std::string_view bundleVersion = "2019052801";
};
