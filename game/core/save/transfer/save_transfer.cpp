// Export and import of a save: checked as a save before anything is written, the replaced save
// kept first.
#include "game/core/save/transfer/save_transfer.h"

#include <algorithm>
#include <cstdio>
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

// Why a file was not read, as ReadImport's rule says it.
std::string WhyNotRead(const engine::files::ReadResult& read, const fs::path& file) {
    switch (read.status) {
        case ReadStatus::Missing:
            return Quoted(file) + " does not exist";
        case ReadStatus::NotAFile:
            return Quoted(file) + " is no file";
        case ReadStatus::TooLarge:
            return Quoted(file) + " is too large to be a save";
        default:
            return Quoted(file) + " cannot be read: " + read.error;
    }
}

// The save's reading of a text, or why it is no save.
engine::Result<SaveReading> ReadAsSave(const std::string& text, const fs::path& file) {
    SaveReading reading = ReadSave(text);
    if (!reading.progress) return {std::nullopt, Quoted(file) + " is no save (not a JSON object)"};
    // An empty object or another program's JSON parses well but leaves the fields at their
    // defaults, so importing it would replace real progress with a blank start. One known key is
    // enough to pass.
    if (reading.save_keys == 0)
        return {std::nullopt, Quoted(file) + " is no save (it holds none of a save's values)"};
    return {std::move(reading), {}};
}

// The text of the save a start would go on from: the save file, or its backup when the file is
// missing or empty; none when neither is there.
engine::Result<std::optional<std::string>> CurrentSaveText(const fs::path& data_folder) {
    // The save comes before its backup in FileNames, and the first file with any text wins.
    for (const std::string& name : SaveGame::FileNames()) {
        const fs::path path = data_folder / name;
        engine::files::ReadResult read = engine::files::ReadFile(path);
        if (read.status == ReadStatus::Missing || (read && read.text.empty())) continue;
        // A file that is there but cannot be read ends the search instead of falling through to
        // the backup, so ImportSave refuses rather than replace a save it could not copy.
        if (!read) return {std::nullopt, WhyNotRead(read, path)};
        return {std::optional<std::string>(std::move(read.text)), {}};
    }
    // A success that holds no text: the outer value is set and the inner one empty, which is how
    // callers tell it from a failure.
    return {std::optional<std::string>(), {}};
}

// The first "data.dat.before-import-N" not taken, from 1.
fs::path FreeCopyPath(const fs::path& save) {
    // The count restarts at 1 on each call, so a gap left by a deleted copy is filled: with 1 and
    // 3 taken the answer ends in 2. The highest number is therefore not always the newest copy.
    for (int n = 1;; ++n) {
        fs::path candidate = save;
        candidate += kCopyMark + std::to_string(n);
        std::error_code ec;
        // symlink_status looks at the link itself, so a link whose target is gone still counts as
        // taken.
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

// With level 3, 1 coin and 20 gems the text starts "level 3, 1 coin, 20 gems;" and the tabs follow
// in Summarize's order, as in " weapons 2 items 1 box, armor 0 items 0 boxes".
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

// Gives the UTC day as YYYYMMDD. Second 0 becomes day 719468 counted from 0000-03-01, which is era
// 4, year 369 of that era and day 306 of a year starting in March, and so 19700101.
std::string ExportFileName(int64_t unix_seconds) {
    // Days to the civil date (proleptic Gregorian), so no time zone or locale comes into it.
    const int64_t z = (unix_seconds >= 0 ? unix_seconds : unix_seconds - 86399) / 86400 + 719468;
    // Negative operands are shifted before dividing, here and above, because integer division cuts
    // toward zero: second -1 must fall on 1969-12-31. An era is 400 years or 146097 days, after
    // which the calendar repeats.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Years run from March so that the leap day comes last. mp is 0 for March and 11 for February,
    // which is why January and February add one to the year below.
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    char date[32];
    std::snprintf(date, sizeof date, "%04lld%02lld%02lld", static_cast<long long>(year),
                  static_cast<long long>(month), static_cast<long long>(day));
    return std::string("brindlemoor-save-") + date + ".json";
}

// A relative path is taken from home, not from the working directory. Only "~" alone or before a
// slash is expanded; "~name/x" stays a relative path under home.
fs::path ChosenPath(std::string_view written, const fs::path& home) {
    if (written == "~") return home;
    if (written.starts_with("~/")) return home / written.substr(2);
    fs::path path{std::string(written)};
    return path.is_absolute() ? path : home / path;
}

engine::Result<ImportReading> ReadImport(const fs::path& file) {
    const engine::files::ReadResult read = engine::files::ReadFile(file);
    if (!read) return {std::nullopt, WhyNotRead(read, file)};
    engine::Result<SaveReading> reading = ReadAsSave(read.text, file);
    if (!reading) return {std::nullopt, reading.error};
    // The progress moves into the result here, so the summary has to be taken from there
    // afterwards.
    ImportReading import{std::move(*reading.value->progress), {}, std::move(reading.value->fitted)};
    import.summary = Summarize(import.progress);
    return {std::move(import), {}};
}

engine::Result<SaveSummary> ExportSave(const fs::path& data_folder, const fs::path& file) {
    const engine::Result<std::optional<std::string>> current = CurrentSaveText(data_folder);
    if (!current) return {std::nullopt, current.error};
    if (!*current.value) return {std::nullopt, "there is no save yet in " + Quoted(data_folder)};
    const std::string& text = **current.value;
    engine::Result<SaveReading> reading = ReadAsSave(text, data_folder / SaveGame::FileNames()[0]);
    if (!reading) return {std::nullopt, reading.error};
    // The text goes out exactly as read, so unknown keys and values that ReadSave would fit
    // survive the export; the parse serves only as a check and for the summary.
    if (const engine::Result<void> written = engine::files::WriteFileAtomic(file, text); !written)
        return {std::nullopt, "cannot write " + Quoted(file) + ": " + written.error};
    return {Summarize(*reading.value->progress), {}};
}

engine::Result<fs::path> ImportSave(const fs::path& data_folder, const ImportReading& reading) {
    const fs::path save = data_folder / SaveGame::FileNames().front();
    const engine::Result<std::optional<std::string>> current = CurrentSaveText(data_folder);
    if (!current)
        return {std::nullopt,
                "the current save cannot be kept, so it is not replaced: " + current.error};
    fs::path copy;
    // The copy is made before the replacement, and a failure here ends the import with the save
    // untouched. With no save to keep, the caller gets an empty path.
    if (*current.value) {
        copy = FreeCopyPath(save);
        if (const engine::Result<void> kept = engine::files::WriteFileAtomic(copy, **current.value);
            !kept)
            return {std::nullopt, "cannot keep the current save as " + Quoted(copy) +
                                      ", so it is not replaced: " + kept.error};
    }
    // Writes the fitted progress rather than the chosen file's text, so unknown keys and
    // out-of-range values do not come along. If this write fails, the copy just made stays.
    if (const engine::Result<void> written =
            engine::files::WriteFileAtomic(save, engine::json::Write(reading.progress));
        !written)
        return {std::nullopt, "cannot write " + Quoted(save) + ": " + written.error};
    return {std::move(copy), {}};
}
