// The save as the game reads it: any text is a save or none, and a save read against the shipped
// data tables never leaves values the battle cannot run with.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"
#include "engine/json/record.h"
#include "game/core/data/game_data.h"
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
    auto save = engine::json::Parse<UserData>(text);
    if (!save) return 0;
    save.value->FitToData(ShippedData());
    if (save.value->level_process < 1 || save.value->level_process > UserData::kMaxLevelProcess)
        std::abort();
    engine::json::Write(*save.value);
    // Kept lines would count as a leak on every input, and leak checks are slow.
    engine::LogBuffer::Clear();
    return 0;
}
