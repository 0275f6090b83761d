// A bug report: the session's last minutes as a recording (from the session's recorder, when
// one runs), the screen and the log, written into a new "bug-reports/bug-report-NNNN" folder
// of the data folder; the player is told where. The desktop key and the settings ask for it.
#pragma once

#include <filesystem>
#include <optional>

namespace BugReport {

inline constexpr char kFolder[] = "bug-reports";
// The files of a report.
inline constexpr char kRecording[] = "recording.txt";
inline constexpr char kScreenshot[] = "screenshot.png";
inline constexpr char kLog[] = "log.txt";

// In a browser the page mirrors the whole data folder into its storage, where a report would
// crowd out the save's own copy, and the player could not take the files out: none there.
#ifdef __EMSCRIPTEN__
inline constexpr bool kAvailable = false;
#else
inline constexpr bool kAvailable = true;
#endif

// The next free report folder under `data_folder`, or none when all 9999 are taken.
std::optional<std::filesystem::path> NextFolder(const std::filesystem::path& data_folder);

// Writes one and shows where (or that it failed); the folder, when it was written. Nothing
// where reports are not available.
std::optional<std::filesystem::path> Save();

}  // namespace BugReport
