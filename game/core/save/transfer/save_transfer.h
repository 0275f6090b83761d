// Moving a save between machines: the save in a data folder written whole to a file of the
// player's choice, and such a file read back, fitted as any save is, to replace it. The save it
// replaces is first kept beside it as a copy of its own that nothing ever overwrites or removes.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "game/core/save/user_data.h"

// What a save holds, in the words a player checks before taking it.
struct SaveSummary {
    struct Tab {
        const char* name;
        int32_t items = 0;  // lying in the tab
        int32_t boxes = 0;  // unopened
    };
    int32_t level = 1;
    int32_t coins = 0;
    int32_t gems = 0;
    std::array<Tab, 4> tabs{};
};

SaveSummary Summarize(const UserData& progress);
// One line: "level 12, 340 coins, 5 gems; weapons 3 items 1 box, ...".
std::string DescribeSummary(const SaveSummary& summary);

// A file read as an import: its progress fitted field by field, and what was not read as written.
struct ImportReading {
    UserData progress;
    SaveSummary summary;
    std::vector<std::string> fitted;
};

// A file is a save when it is a regular file within the size every save is read with, its text
// is a JSON object, and that object holds at least one of the save's keys: an object of none
// of them (a settings file, a dump, an empty object) would import as a new game and erase the
// progress for nothing. The error says which it is not.
engine::Result<ImportReading> ReadImport(const std::filesystem::path& file);

// Writes the save in `data_folder` (its backup when the save file is missing or empty, as a
// start goes on from it) to `file` whole and atomically, as it is in the folder; it must be a
// save by ReadImport's rule. Answers what it holds.
engine::Result<SaveSummary> ExportSave(const std::filesystem::path& data_folder,
                                       const std::filesystem::path& file);

// The file name an export is offered under: "brindlemoor-save-YYYYMMDD.json", the day of
// `unix_seconds` in UTC.
std::string ExportFileName(int64_t unix_seconds);
// A path the player wrote, made whole: "~" and "~/..." are in `home`, and so is a path that is
// not absolute. Nothing else of it is read: it only ever names a file to read or write.
std::filesystem::path ChosenPath(std::string_view written, const std::filesystem::path& home);

// Keeps the data folder's save (the backup when no save is there) as the first free
// "data.dat.before-import-N", then writes the import, fitted, as the save. Answers the copy's
// path, empty when there was nothing to keep. When the copy cannot be made nothing is replaced.
engine::Result<std::filesystem::path> ImportSave(const std::filesystem::path& data_folder,
                                                 const ImportReading& reading);
