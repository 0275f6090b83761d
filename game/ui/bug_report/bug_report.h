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

// The next free report folder under `data_folder`, or none when all 9999 are taken.
std::optional<std::filesystem::path> NextFolder(const std::filesystem::path& data_folder);

// Writes one and shows where (or that it failed); the folder, when it was written.
std::optional<std::filesystem::path> Save();

}  // namespace BugReport
