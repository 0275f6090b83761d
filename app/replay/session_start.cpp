/*
 * Turns the state a session starts from into a recording's header, and a header back into that
 * state. When a recorder is made, the settings become text and the data folder's files are read
 * into the header. For a replay the path runs the other way: read, parse, compare with this build
 * and content, decode the settings, and only then write the files. Both directions share
 * SessionFileNames, so a replay accepts the same names that recording captures. The setting names
 * in SettingsText and ReadSettings must stay in step, or new recordings will be refused.
 */
#include "app/replay/session_start.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "engine/app/application.h"
#include "engine/storage/files.h"
#include "engine/storage/folder_hash.h"
#include "engine/storage/preferences_system.h"
#include "game/core/save/save_game.h"

namespace app {
namespace {

// The files a session reads from its data folder at the start.
std::vector<std::string> SessionFileNames() {
    std::vector<std::string> names = SaveGame::FileNames();
    names.emplace_back(engine::PreferencesSystem::kFileName);
    return names;
}

// A file whose read fails gets no entry, so a session begun in a fresh folder is replayed from a
// folder without those files too.
std::map<std::string, std::string> ReadSessionFiles(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const std::string& name : SessionFileNames())
        if (engine::files::ReadResult read = engine::files::ReadFile(folder / name))
            files[name] = std::move(read.text);
    return files;
}

// Nine significant digits bring a float back unchanged through strtof: 0.1f is written as
// 0.100000001 and reads as the same value.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::map<std::string, std::string> SettingsText(const SessionSettings& settings) {
    return {{"ads", settings.ads.provider},
            {"ad-load-seconds", Number(settings.ads.load_seconds)},
            {"no-tutorial", settings.no_tutorial ? "1" : "0"}};
}

// The seed has a header field of its own; the rest is looked up by name. A missing setting reads
// as empty text, which each check below refuses, so no default slips in and changes the replay.
engine::Result<SessionSettings> ReadSettings(const engine::RecordingHeader& header) {
    SessionSettings settings;
    settings.seed = header.seed;
    const auto text = [&header](const char* name) {
        const auto found = header.settings.find(name);
        return found == header.settings.end() ? std::string() : found->second;
    };
    settings.ads.provider = text("ads");
    if (settings.ads.provider != "local" && settings.ads.provider != "off")
        return {std::nullopt, "its setting 'ads' is neither local nor off"};
    const std::string load = text("ad-load-seconds");
    char* end = nullptr;
    settings.ads.load_seconds = std::strtof(load.c_str(), &end);
    // Empty text needs its own test, because strtof then leaves end on the terminator just as a
    // full match does. The negated comparison also refuses NaN; "5s" stops at the 's' and is
    // refused.
    if (load.empty() || *end != '\0' || !(settings.ads.load_seconds >= 0) ||
        settings.ads.load_seconds > 600)
        return {std::nullopt, "its setting 'ad-load-seconds' is no number of seconds"};
    const std::string tutorial = text("no-tutorial");
    if (tutorial != "0" && tutorial != "1")
        return {std::nullopt, "its setting 'no-tutorial' is neither 0 nor 1"};
    settings.no_tutorial = tutorial == "1";
    return {settings, ""};
}

// The names are checked before the folder is touched, so a recording with a foreign file changes
// nothing on disk.
engine::Result<void> WriteFiles(const std::filesystem::path& folder,
                                const std::map<std::string, std::string>& files) {
    // Only what a session reads: a recording never puts other files in a data folder.
    const std::vector<std::string> known = SessionFileNames();
    for (const auto& [name, bytes] : files)
        if (std::find(known.begin(), known.end(), name) == known.end())
            return {"the recording holds a file '" + name + "' that is no save or settings"};
    std::error_code error;
    // is_empty returns false when it fails, so a folder that cannot be listed is refused like a
    // full one.
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_empty(folder, error))
        return {"the data folder '" + folder.string() +
                "' is not empty: a replay starts from its recording's own files and writes over "
                "no save, so name a new or empty folder"};
    // An existing empty folder is no error here.
    std::filesystem::create_directories(folder, error);
    if (error) return {"cannot make the data folder '" + folder.string() + "': " + error.message()};
    for (const auto& [name, bytes] : files)
        if (auto written = engine::files::WriteFileAtomic(folder / name, bytes); !written)
            return written;
    return {};
}

}  // namespace

std::unique_ptr<engine::SessionRecorder> MakeSessionRecorder(
    const SessionSettings& settings, const std::string& content_dir,
    const std::filesystem::path& data_folder, const std::filesystem::path& file) {
    engine::SessionRecorder::Options options;
    // The save and preferences are captured during this call, so it must come before the game can
    // rewrite them.
    options.header = {engine::Application::version(), engine::FolderHash(content_dir),
                      settings.seed, SettingsText(settings), ReadSessionFiles(data_folder)};
    options.file = file;
    options.data_folder = data_folder;
    options.data_files = SessionFileNames();
    return std::make_unique<engine::SessionRecorder>(std::move(options));
}

engine::Result<ReplayStart> StartReplay(const std::filesystem::path& file,
                                        const std::string& content_dir,
                                        const std::filesystem::path& data_folder) {
    const engine::files::ReadResult read =
        engine::files::ReadFile(file, engine::kMaxRecordingBytes);
    if (!read) {
        const char* why = read.status == engine::files::ReadStatus::TooLarge  ? "too large"
                          : read.status == engine::files::ReadStatus::Missing ? "missing"
                                                                              : "unreadable";
        return {std::nullopt, "cannot read '" + file.string() + "' (" + why + ")"};
    }
    engine::Result<engine::Recording> parsed = engine::ParseRecording(read.text);
    if (!parsed) return {std::nullopt, "'" + file.string() + "': " + parsed.error};
    // Compared before the settings are decoded, so a recording of another build is reported as
    // that and not as a bad setting.
    const std::string mismatch = engine::RecordingMismatch(
        parsed.value->header, engine::Application::version(), engine::FolderHash(content_dir));
    if (!mismatch.empty())
        return {std::nullopt, "'" + file.string() + "' cannot be replayed here: " + mismatch};
    engine::Result<SessionSettings> settings = ReadSettings(parsed.value->header);
    if (!settings) return {std::nullopt, "'" + file.string() + "': " + settings.error};
    // The one step that changes the disk comes last: each refusal above leaves the data folder as
    // it was.
    if (auto written = WriteFiles(data_folder, parsed.value->header.files); !written)
        return {std::nullopt, written.error};
    return {ReplayStart{std::move(*parsed.value), *settings.value}, ""};
}

std::unique_ptr<engine::SessionRecorder> MakeReplayRecorder(
    const engine::Recording& recording, const std::filesystem::path& data_folder) {
    engine::SessionRecorder::Options options;
    // The header is copied, not rebuilt, so it still describes the recorded session. No file is
    // named in these options.
    options.header = recording.header;
    options.data_folder = data_folder;
    options.data_files = SessionFileNames();
    return std::make_unique<engine::SessionRecorder>(std::move(options));
}

// Sizes before the first tick are passed over: for size A, tick, size B the answer is B.
std::optional<engine::SessionEvent> FirstDrawnScreen(const engine::Recording& recording) {
    using Kind = engine::SessionEvent::Kind;
    bool ticked = false;
    for (const engine::SessionEvent& event : recording.events) {
        ticked = ticked || event.kind == Kind::Tick;
        if (ticked && event.kind == Kind::ScreenSize) return event;
    }
    return std::nullopt;
}

}  // namespace app
