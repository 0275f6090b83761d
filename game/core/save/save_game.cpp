// The save file's life: load with fallbacks, crash-safe save with a backup, clean.
#include "game/core/save/save_game.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/json/record.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "game/core/save/user_data.h"
#include "game/core/state/game_state.h"

std::string& SaveGame::file_path = game_state.save_path;

namespace {

std::string SavePath(const std::string& data_folder) {
    return data_folder + "/data.dat";
}
std::string BackupPath(const std::string& save) {
    return save + ".bak";
}
std::string CorruptPath(const std::string& save) {
    return save + ".corrupt";
}

// The progress in a file's text, or none when there is no text or it is not a save.
std::optional<UserData> ParseSave(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    return engine::json::Parse<UserData>(*text).value;
}

// The progress in the file at `path`, or none when it is missing or cannot be read as a save.
std::optional<UserData> ReadSave(const std::string& path) {
    return ParseSave(engine::files::ReadText(path));
}

// The current file's text when it is a readable save, so a backup never holds a broken one.
std::optional<std::string> ReadableSaveText(const std::string& path) {
    std::optional<std::string> text = engine::files::ReadText(path);
    if (!text || !engine::json::Parse<UserData>(*text)) return std::nullopt;
    return text;
}

}  // namespace

void SaveGame::Load(const std::string& data_folder) {
    file_path = SavePath(data_folder);
    const std::optional<std::string> text = engine::files::ReadText(file_path);
    // An empty file holds no save rather than a broken one: nothing to keep aside or report.
    if (engine::files::Exists(file_path) && (!text || !text->empty())) {
        if (std::optional<UserData> save = ParseSave(text)) {
            UserData::Instance = std::move(*save);
            return;
        }
        // Keep the broken file for a look later instead of letting the next save erase it.
        const std::string corrupt = CorruptPath(file_path);
        engine::files::Delete(corrupt);
        engine::files::Rename(file_path, corrupt);
        engine::Log("Error Loading Data");
    }
    // A missing or empty save with a backup beside it means a crash or a broken file: go on
    // from the backup, which is at most one save behind.
    std::optional<UserData> backup = ReadSave(BackupPath(file_path));
    UserData::Instance = backup ? std::move(*backup) : UserData{};
}

bool SaveGame::Save() {
    if (file_path.empty()) return false;
    std::string error;
    // Every step is a whole-file atomic write, so a crash between them leaves either the
    // previous save in place or the backup of it.
    if (std::optional<std::string> previous = ReadableSaveText(file_path)) {
        if (!engine::files::WriteFileAtomic(BackupPath(file_path), *previous, &error)) {
            engine::Log("Error Saving Data: " + error);
            return false;
        }
    }
    const std::string text = engine::json::Write(UserData::Instance);
    if (!engine::files::WriteFileAtomic(file_path, text, &error)) {
        engine::Log("Error Saving Data: " + error);
        return false;
    }
    return true;
}

void SaveGame::Clean(const std::string& data_folder) {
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
void SaveGame::Clean() {
    Clean(engine::DataFolder::Get().string());
}
