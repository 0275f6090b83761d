// The preferences file, read where the game reads it: a file in a folder of its own (made in the
// working folder, which `./dev fuzz` makes a scratch one). A broken file is moved aside, so
// each input starts from an empty folder. Nothing is written back: the atomic write's fsyncs
// would slow the run a hundredfold.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/storage/player_prefs.h"

namespace {

const std::filesystem::path kFolder = "preferences_fuzz_files";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::LogBuffer::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::filesystem::remove_all(kFolder);
    std::filesystem::create_directory(kFolder);
    const std::filesystem::path file = kFolder / "prefs.json";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    engine::PreferencesStore store(file);
    store.GetInt("level");
    store.GetFloat("volume");
    store.GetString("name");
    std::filesystem::remove_all(kFolder);
    // Kept lines would count as a leak on every input, and leak checks are slow.
    engine::LogBuffer::Clear();
    return 0;
}
