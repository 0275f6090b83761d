// `brindlemoor export FILE` and `brindlemoor import FILE`: a save moved to and from a file
// without starting the game. The command line asks nothing: an import keeps the save it
// replaces as a copy and replaces it.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/commands.h"
#include "engine/storage/data_folder.h"
#include "game/core/save/save_game.h"
#include "game/core/save/transfer/save_transfer.h"

namespace app {
namespace {

struct TransferOptions {
    std::string file;
    std::string data_dir;
};

std::filesystem::path DataFolderOf(const TransferOptions& options) {
    return options.data_dir.empty() ? engine::DataFolder::Default()
                                    : std::filesystem::path(options.data_dir);
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
}

int Export(const TransferOptions& options) {
    const engine::Result<SaveSummary> exported = ExportSave(DataFolderOf(options), options.file);
    if (!exported) return Fail("export: " + exported.error);
    std::printf("exported to '%s': %s\n", options.file.c_str(),
                DescribeSummary(*exported.value).c_str());
    return 0;
}

int Import(const TransferOptions& options) {
    // Checked whole before the data folder is touched, so a file that is no save changes nothing.
    const engine::Result<ImportReading> reading = ReadImport(options.file);
    if (!reading) return Fail("import: " + reading.error);
    // Made when missing, and cleared of the temp files of writes a crash cut off, as a start does.
    const std::filesystem::path folder = DataFolderOf(options);
    engine::DataFolder::Set(folder, SaveGame::FileNames());
    const engine::Result<std::filesystem::path> imported = ImportSave(folder, *reading.value);
    if (!imported) return Fail("import: " + imported.error);
    for (const std::string& line : reading.value->fitted) std::printf("%s\n", line.c_str());
    std::printf("imported '%s': %s\n", options.file.c_str(),
                DescribeSummary(reading.value->summary).c_str());
    if (imported.value->empty())
        std::printf("there was no save to keep\n");
    else
        std::printf("the save it replaced is kept as '%s'\n", imported.value->c_str());
    return 0;
}

// CLI11 keeps pointers into `options`, so it lives as long as the program.
void AddTransfer(CLI::App& cli, const char* name, const char* description, const char* file_help,
                 TransferOptions& options, int (*action)(const TransferOptions&),
                 std::function<int()>& run) {
    auto* command = cli.add_subcommand(name, description);
    command->add_option("FILE", options.file, file_help)->required();
    command->add_option("--data-dir", options.data_dir, "Folder of the save and settings");
    command->callback(
        [&run, &options, action] { run = [&options, action] { return action(options); }; });
}

}  // namespace

void AddTransferCommands(CLI::App& cli, std::function<int()>& run) {
    static TransferOptions export_options;
    static TransferOptions import_options;
    AddTransfer(cli, "export", "Write the save to FILE, to take it to another machine",
                "The file to write (replaced when it exists)", export_options, Export, run);
    AddTransfer(cli, "import",
                "Replace the save with the one in FILE; the replaced save is kept as a copy",
                "A save written by export", import_options, Import, run);
}

}  // namespace app
