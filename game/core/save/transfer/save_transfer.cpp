// Export and import of a save: checked as a save before anything is written, the replaced save
// kept first.
#include "game/core/save/transfer/save_transfer.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/json/record.h"
#include "engine/storage/files.h"
#include "game/core/save/save_game.h"
#include "game/core/save/save_reader.h"

namespace {

namespace fs = std::filesystem;
using engine::files::ReadStatus;

constexpr char kCopyMark[] = ".before-import-";

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

std::string Plural(int32_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// The file's text when it is a save by ReadImport's rule, read as any save is.
engine::Result<std::string> ReadSaveFile(const fs::path& file) {
    engine::files::ReadResult read = engine::files::ReadFile(file);
    switch (read.status) {
        case ReadStatus::Read:
            return {std::move(read.text), {}};
        case ReadStatus::Missing:
            return {std::nullopt, Quoted(file) + " does not exist"};
        case ReadStatus::NotAFile:
            return {std::nullopt, Quoted(file) + " is no file"};
        case ReadStatus::TooLarge:
            return {std::nullopt, Quoted(file) + " is too large to be a save"};
        case ReadStatus::Unreadable:
            break;
    }
    return {std::nullopt, Quoted(file) + " cannot be read: " + read.error};
}

// The save's reading of a text, or why it is no save.
engine::Result<SaveReading> ReadAsSave(const std::string& text, const fs::path& file) {
    SaveReading reading = ReadSave(text);
    if (!reading.progress) return {std::nullopt, Quoted(file) + " is no save (not a JSON object)"};
    if (reading.save_keys == 0)
        return {std::nullopt, Quoted(file) + " is no save (it holds none of a save's values)"};
    return {std::move(reading), {}};
}

// The first "data.dat.before-import-N" not taken, from 1.
fs::path FreeCopyPath(const fs::path& save) {
    for (int n = 1;; ++n) {
        fs::path candidate = save;
        candidate += kCopyMark + std::to_string(n);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
    }
}

}  // namespace

SaveSummary Summarize(const UserData& progress) {
    SaveSummary summary;
    // As the game reads it against its data (UserData::FitToData).
    summary.level = std::clamp(progress.level_process, 1, UserData::kMaxLevelProcess);
    summary.coins = progress.Coin;
    summary.gems = progress.Diamond;
    summary.tabs = {{
        {"weapons", static_cast<int32_t>(progress.weapons.size()),
         static_cast<int32_t>(progress.weapons_box.size())},
        {"armor", static_cast<int32_t>(progress.armor.size()),
         static_cast<int32_t>(progress.armor_box.size())},
        {"trinkets", static_cast<int32_t>(progress.trinket.size()),
         static_cast<int32_t>(progress.trinket_box.size())},
        {"shields", static_cast<int32_t>(progress.shield.size()),
         static_cast<int32_t>(progress.shield_box.size())},
    }};
    return summary;
}

std::string DescribeSummary(const SaveSummary& summary) {
    std::string text = "level " + std::to_string(summary.level) + ", " +
                       Plural(summary.coins, "coin", "coins") + ", " +
                       Plural(summary.gems, "gem", "gems") + ";";
    const char* separator = " ";
    for (const SaveSummary::Tab& tab : summary.tabs) {
        text += separator + std::string(tab.name) + " " + Plural(tab.items, "item", "items") + " " +
                Plural(tab.boxes, "box", "boxes");
        separator = ", ";
    }
    return text;
}

engine::Result<ImportReading> ReadImport(const fs::path& file) {
    engine::Result<std::string> text = ReadSaveFile(file);
    if (!text) return {std::nullopt, text.error};
    engine::Result<SaveReading> reading = ReadAsSave(*text.value, file);
    if (!reading) return {std::nullopt, reading.error};
    ImportReading import{std::move(*reading.value->progress), {}, std::move(reading.value->fitted)};
    import.summary = Summarize(import.progress);
    return {std::move(import), {}};
}

engine::Result<SaveSummary> ExportSave(const fs::path& data_folder, const fs::path& file) {
    const fs::path save = data_folder / SaveGame::FileNames().front();
    if (engine::files::ReadFile(save).status == ReadStatus::Missing)
        return {std::nullopt, "there is no save yet in " + Quoted(data_folder)};
    engine::Result<std::string> text = ReadSaveFile(save);
    if (!text) return {std::nullopt, text.error};
    engine::Result<SaveReading> reading = ReadAsSave(*text.value, save);
    if (!reading) return {std::nullopt, reading.error};
    if (const engine::Result<void> written = engine::files::WriteFileAtomic(file, *text.value);
        !written)
        return {std::nullopt, "cannot write " + Quoted(file) + ": " + written.error};
    return {Summarize(*reading.value->progress), {}};
}

engine::Result<fs::path> ImportSave(const fs::path& data_folder, const ImportReading& reading) {
    const std::vector<std::string> names = SaveGame::FileNames();
    const fs::path save = data_folder / names.front();
    // The save Load would go on from: the file, or its backup when the file is missing or empty.
    std::optional<std::string> current;
    for (const std::string& name : names) {
        const engine::files::ReadResult read = engine::files::ReadFile(data_folder / name);
        if (read.status == ReadStatus::Missing || (read && read.text.empty())) continue;
        if (!read)
            return {std::nullopt,
                    "the save in " + Quoted(data_folder) +
                        " cannot be kept, so it is not replaced: " + Quoted(data_folder / name) +
                        " cannot be read" + (read.error.empty() ? "" : ": " + read.error)};
        current = read.text;
        break;
    }
    fs::path copy;
    if (current) {
        copy = FreeCopyPath(save);
        if (const engine::Result<void> kept = engine::files::WriteFileAtomic(copy, *current); !kept)
            return {std::nullopt, "cannot keep the current save as " + Quoted(copy) +
                                      ", so it is not replaced: " + kept.error};
    }
    if (const engine::Result<void> written =
            engine::files::WriteFileAtomic(save, engine::json::Write(reading.progress));
        !written)
        return {std::nullopt, "cannot write " + Quoted(save) + ": " + written.error};
    return {std::move(copy), {}};
}
