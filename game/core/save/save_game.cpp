// The save file's life: load with fallbacks, crash-safe save with a backup, clean.
#include "game/core/save/save_game.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/json/record.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "game/core/flow/player_message.h"
#include "game/core/save/save_clock.h"
#include "game/core/save/save_reader.h"
#include "game/core/save/save_schedule.h"
#include "game/core/save/save_writer.h"
#include "game/core/save/user_data.h"
#include "game/core/state/game_state.h"
#include "game/core/texts/app_languages.h"

std::string& SaveGame::file_path = game_state.save_path;
bool& SaveGame::is_new_game = game_state.is_new_game;
std::function<void(SaveGame::Report, std::string_view)> SaveGame::report;

namespace {

using engine::files::ReadStatus;

void Tell(SaveGame::Report what, std::string_view text) {
    if (SaveGame::report) SaveGame::report(what, text);
}

constexpr char kSaveFile[] = "data.dat";

std::string SavePath(const std::string& data_folder) {
    return data_folder + "/" + kSaveFile;
}
std::string BackupPath(const std::string& save) {
    return save + ".bak";
}

// The progress in a file's text, each value not read as written logged; none when it is no save.
std::optional<UserData> ParseSave(const std::string& text) {
    SaveReading reading = ReadSave(text);
    for (const std::string& line : reading.fitted) engine::Log(line);
    return std::move(reading.progress);
}

// The system would not let the file be read, though it may hold the progress: leave it where
// it is and write nothing this run, so a later start (the cause gone) still finds it.
void HoldSaves(const engine::files::ReadResult& read) {
    game_state.save_held = true;
    engine::Log("Saved Data Cannot Be Read (" + read.error +
                "); it is kept as it is and nothing is saved until the next start");
}

// The text of the current file when it is a readable save, so a backup never holds a broken one.
std::optional<std::string> ReadableSaveText(const std::string& path) {
    engine::files::ReadResult read = engine::files::ReadFile(path);
    if (!read || !ReadSave(read.text).progress) return std::nullopt;
    return std::move(read.text);
}

// The files of one save; touches nothing but them, so it may run off the frame. Every step is a
// whole-file atomic write, so a crash between them leaves either the previous save in place or
// the backup of it. The backup is a second line only: when it cannot be written the save itself
// still goes ahead.
SaveWrite WriteSaveFiles(const std::string& path, std::string text) {
    SaveWrite write{std::move(text), {}, {}};
    if (std::optional<std::string> previous = ReadableSaveText(path)) {
        if (const auto backup = engine::files::WriteFileAtomic(BackupPath(path), *previous);
            !backup) {
            write.backup_error = backup.error;
        }
    }
    if (const auto written = engine::files::WriteFileAtomic(path, write.text); !written)
        write.error = written.error;
    return write;
}

// What a write did, told: logged, the player told of a failure, reported once in place.
bool Conclude(const SaveWrite& write) {
    if (!write.backup_error.empty()) engine::Log("Error Saving Backup: " + write.backup_error);
    if (!write.error.empty()) {
        engine::Log("Error Saving Data: " + write.error);
        PlayerMessage::Say(AppLanguages::Text_Save_Failed);
        return false;
    }
    Tell(SaveGame::Report::Written, write.text);
    return true;
}

// A write off the frame counted the progress as saved when it began; one that failed did not.
bool ConcludeOffFrame(const SaveWrite& write) {
    if (Conclude(write)) return true;
    game_state.saved_fingerprint = 0;
    return false;
}

// The one writer off the frame; a write in hand at the end of the program is waited for.
SaveWriter& Writer() {
    static SaveWriter writer;
    return writer;
}

}  // namespace

void SaveGame::Load(const std::string& data_folder) {
    FinishWrite();
    file_path = SavePath(data_folder);
    game_state.save_held = false;
    const engine::files::ReadResult read = engine::files::ReadFile(file_path);
    if (read.status == ReadStatus::Unreadable) {
        HoldSaves(read);
    } else if (read.status != ReadStatus::Missing && !(read && read.text.empty())) {
        // An empty file holds no save rather than a broken one: nothing to keep aside or report.
        if (read) {
            if (std::optional<UserData> save = ParseSave(read.text)) {
                UserData::Instance = std::move(*save);
                game_state.saved_fingerprint = Fingerprint(UserData::Instance);
                is_new_game = false;
                Tell(Report::Loaded, read.text);
                return;
            }
        }
        // Kept for a look later instead of letting the next save erase it, and never pushed out
        // by a later one: it may be all that is left of the progress.
        if (engine::files::SetAsideKeepingAll(file_path))
            PlayerMessage::SayWhenShown(AppLanguages::Text_Save_Set_Aside);
        engine::Log("Error Loading Data");
    }
    // A missing or empty save with a backup beside it means a crash or a broken file: go on
    // from the backup, which is at most one save behind.
    const engine::files::ReadResult backup = engine::files::ReadFile(BackupPath(file_path));
    if (backup.status == ReadStatus::Unreadable && !game_state.save_held) HoldSaves(backup);
    std::optional<UserData> progress = backup ? ParseSave(backup.text) : std::nullopt;
    is_new_game = !progress && !game_state.save_held;
    UserData::Instance = progress ? std::move(*progress) : UserData{};
    game_state.saved_fingerprint = Fingerprint(UserData::Instance);
    Tell(Report::Loaded, progress ? std::string_view(backup.text) : std::string_view());
}

bool SaveGame::Save() {
    if (!MayWrite()) return false;
    // The write off the frame first, so the files are written in the order the saves were made.
    FinishWrite();
    UserData::Instance.last_save_time = SaveClock::Now();
    const std::string text = engine::json::Write(UserData::Instance);
    Tell(Report::Writing, text);
    if (!Conclude(WriteSaveFiles(file_path, text))) return false;
    game_state.saved_fingerprint = Fingerprint(UserData::Instance);
    ++game_state.saves_written;
    return true;
}

void SaveGame::SaveOffFrame() {
    if (!MayWrite()) return;
    FinishWrite();
    UserData::Instance.last_save_time = SaveClock::Now();
    std::string text = engine::json::Write(UserData::Instance);
    Tell(Report::Writing, text);
    // Counted as saved from now, so what the game does next never hangs on the thread's pace.
    game_state.saved_fingerprint = Fingerprint(UserData::Instance);
    Writer().Start([path = file_path, text = std::move(text)]() mutable {
        return WriteSaveFiles(path, std::move(text));
    });
}

std::optional<bool> SaveGame::TakeWriteDone() {
    const std::optional<SaveWrite> done = Writer().TakeDone();
    if (!done) return std::nullopt;
    return ConcludeOffFrame(*done);
}

std::optional<bool> SaveGame::FinishWrite() {
    const std::optional<SaveWrite> done = Writer().Finish();
    if (!done) return std::nullopt;
    return ConcludeOffFrame(*done);
}

bool SaveGame::MayWrite() {
    if (file_path.empty()) return false;
    if (!game_state.save_folder_fault.empty()) {
        PlayerMessage::Say(AppLanguages::Text_Folder_Not_Writable);
        return false;
    }
    if (game_state.save_held) {
        // Told at every save the game would have made, so the player knows to restart.
        PlayerMessage::Say(AppLanguages::Text_Progress_Not_Saved);
        return false;
    }
    return true;
}

bool SaveGame::CanWrite() {
    return !file_path.empty() && game_state.save_folder_fault.empty() && !game_state.save_held;
}

std::string SaveGame::CheckFolder(const std::string& data_folder) {
    game_state.save_folder_fault = engine::DataFolder::WriteProblem(data_folder);
    if (!game_state.save_folder_fault.empty()) {
        engine::Log("The data folder takes no save (" + game_state.save_folder_fault +
                    "); nothing is saved until the next start");
    }
    return game_state.save_folder_fault;
}

std::vector<std::string> SaveGame::FileNames() {
    return {kSaveFile, BackupPath(kSaveFile)};
}

void SaveGame::Clean(const std::string& data_folder) {
    FinishWrite();
    file_path = SavePath(data_folder);
    // The backup would otherwise bring the cleaned progress back at the next start.
    engine::files::Delete(BackupPath(file_path));
    if (!engine::files::Exists(file_path)) {
        engine::Log("Can Not Find Saved Data!");
        return;
    }
    engine::files::Delete(file_path);
    engine::Log("Cleaned Saved Data Completed!");
}

void SaveGame::Load() {
    Load(engine::DataFolder::Get().string());
}
std::string SaveGame::CheckFolder() {
    return CheckFolder(engine::DataFolder::Get().string());
}
void SaveGame::Clean() {
    Clean(engine::DataFolder::Get().string());
}
