// The page's side of moving a file in and out of the game in a browser: a file of the game's
// own file system handed over as a download (a Blob behind an anchor), and a file the player
// picks (an <input type=file>) copied into it. Script only, no inline markup or style, so the
// page's strict Content-Security-Policy allows it. Elsewhere nothing is offered.
#pragma once

#include <filesystem>

namespace engine::web_files {

bool Download(const std::filesystem::path& file);
bool Pick(const std::filesystem::path& destination);
// True once for each pick that has landed since the last call.
bool TakePicked();

}  // namespace engine::web_files
