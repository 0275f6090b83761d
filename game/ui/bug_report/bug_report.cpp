/*
 * Saves a bug report into a folder of its own. Save asks NextFolder for an unused number, has
 * Write create and fill that folder, then tells both the log and the player how it went. A failure
 * at any step gives the same "not saved" message and an empty result.
 */
#include "game/ui/bug_report/bug_report.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/platform/screenshot.h"
#include "engine/replay/session_recorder.h"
#include "engine/storage/files.h"
#include "game/core/texts/app_languages.h"
#include "game/core/texts/text_format.h"
#include "game/kit/messages/message_extension.h"

namespace BugReport {
namespace {

// Keeps the number within the four digits that the folder name pads to.
constexpr int kMostReports = 9999;

std::string LogText() {
    std::string text;
    for (const std::string& line : engine::LogBuffer::Lines()) text += line + "\n";
    return text;
}

// Stops at the first step that fails and leaves what was already written. That folder then counts
// as taken, so the next report gets another number.
bool Write(const std::filesystem::path& folder) {
    std::error_code error;
    // create_directories also returns false when the folder already exists, so a report is never
    // mixed into an earlier one.
    if (!std::filesystem::create_directories(folder, error) || error) return false;
    // Having no recorder running is not a failure: the report is then written without a recording.
    if (const engine::SessionRecorder* recorder = engine::SessionRecorder::Current())
        if (!engine::files::WriteFileAtomic(folder / kRecording, recorder->RingRecording()))
            return false;
    if (!engine::files::WriteFileAtomic(folder / kLog, LogText())) return false;
    return engine::Screenshot::Capture(folder / kScreenshot);
}

}  // namespace

std::optional<std::filesystem::path> NextFolder(const std::filesystem::path& data_folder) {
    for (int number = 1; number <= kMostReports; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "bug-report-%04d", number);
        const std::filesystem::path folder = data_folder / kFolder / name;
        std::error_code error;
        // The lowest free number wins: with 0001 and 0003 present the answer is 0002. A folder
        // whose existence cannot be determined is passed over, not taken as free.
        if (!std::filesystem::exists(folder, error) && !error) return folder;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Save() {
    if (!kAvailable) {
        engine::Log("bug reports are not kept in a browser");
        return std::nullopt;
    }
    const std::filesystem::path& data_folder = engine::Application::persistentDataPath();
    const std::optional<std::filesystem::path> folder = NextFolder(data_folder);
    // The order matters: the folder may be dereferenced only once it is known to be there.
    if (!folder || !Write(*folder)) {
        engine::Log("bug report not saved in " + (data_folder / kFolder).string());
        MessageExtension::DisplayMessage(AppLanguages::Text_Bug_Report_Not_Saved);
        return std::nullopt;
    }
    engine::Log("bug report saved: " + folder->string());
    // The whole path would not fit the message; the log and the documentation name the folder.
    MessageExtension::DisplayMessage(TextFormat::Format(
        AppLanguages::Text_Bug_Report_Saved, folder->lexically_relative(data_folder).string()));
    return folder;
}

}  // namespace BugReport
