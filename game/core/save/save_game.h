// Reading and writing the player's progress: "data.dat" in the data folder, with the save it
// replaced kept as "data.dat.bak" so that a crash at any moment leaves one readable copy.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SaveGame {
  public:
    // The save file's full path (in the game state); set by Load and Clean, used by Save.
    static std::string& file_path;
    // Set by Load (in the game state): no save or backup held any progress, so this start is a
    // player's first. A save the system would not let be read still counts as progress.
    static bool& is_new_game;

    // Fills UserData::Instance from the save in `data_folder`, read field by field (ReadSave).
    // A save that is no JSON object at all is kept aside as "data.dat.corrupt" (every one before
    // it as "data.dat.corrupt.1" and on), the player is told, and the backup is used; a new game
    // starts only when neither reads. A save the system will not let
    // be read stays where it is, and this run then saves nothing (Save shows the player why).
    static void Load(const std::string& data_folder);
    static void Load();  // from the game's data folder
    // Checks that `data_folder` takes a save. When it does not, this run saves nothing (Save
    // shows the player why) and the answer says why; empty when it does.
    static std::string CheckFolder(const std::string& data_folder);
    static std::string CheckFolder();  // the game's data folder
    // Writes UserData::Instance. A failed write keeps the previous file, tells the player and
    // answers false; a failed backup is logged and does not stop the save.
    static bool Save();
    // Save, with the files written off the frame (SaveWriter): the progress counts as saved at
    // once, and the outcome is told as TakeWriteDone or FinishWrite takes it.
    static void SaveOffFrame();
    // The outcome of the write off the frame once it is done (whether the save is in place),
    // logged and told as Save's; none while it runs or when there is none.
    static std::optional<bool> TakeWriteDone();
    // The same, waited for: before anything else touches the files, and as the game ends.
    static std::optional<bool> FinishWrite();
    // False when Save would write nothing (no save read yet, a folder that takes none, a save
    // held), so a caller that saves on its own need not try.
    static bool CanWrite();
    // Told of the save Load went on from (its text; empty for a new game), of each save Save
    // is about to write and of each one once it is in place, so a run can show from outside
    // which saves were completed (`run --report-saves`); and, with no text, of the progress
    // changing after a save (SaveSchedule). Set before the game starts.
    enum class Report { Loaded, Writing, Written, Changed };
    static std::function<void(Report, std::string_view text)> report;

    // The files Save writes whole in the data folder, "data.dat" and its backup.
    static std::vector<std::string> FileNames();

    // Deletes the save and its backup; the progress in memory is not touched.
    static void Clean(const std::string& data_folder);
    static void Clean();

  private:
    // The checks of every save; false, and the player told why, when none can be written.
    static bool MayWrite();
};
