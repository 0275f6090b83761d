// The save as the game reads it: any text is a save or none, and a save read against the shipped
// data tables never leaves values the battle cannot run with.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"
#include "engine/json/record.h"
#include "game/core/data/game_data.h"
#include "game/core/save/save_reader.h"
#include "game/core/save/user_data.h"

namespace {

const GameData& ShippedData() {
    static const GameData data = [] {
        GameDataResult loaded = GameData::Load(BRINDLEMOOR_CONTENT_DIR "/data");
        if (!loaded.value) std::abort();
        return std::move(*loaded.value);
    }();
    return data;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::LogBuffer::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SaveReading save = ReadSave(text);
    if (!save.progress) return 0;
    save.progress->FitToData(ShippedData());
    if (save.progress->level_process < 1 ||
        save.progress->level_process > UserData::kMaxLevelProcess || save.progress->Coin < 0 ||
        save.progress->Diamond < 0)
        std::abort();
    engine::json::Write(*save.progress);
    // Kept lines would count as a leak on every input, and leak checks are slow.
    engine::LogBuffer::Clear();
    return 0;
}
