// The coalesced save: a fingerprint of the progress each frame, a write at most every gap.
#include "game/core/save/save_schedule.h"

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/compat/bit.h"
#include "engine/json/record.h"
#include "game/core/save/save_game.h"
#include "game/core/save/user_data.h"
#include "game/core/state/game_state.h"

namespace {

using engine::json::detail::IsOptional;
using engine::json::detail::IsVector;

// Walks the field list as the save's reader and writer do; reads only, allocates nothing.
struct FingerprintFolder {
    uint64_t hash = 0xcbf29ce484222325ull;

    void Mix(uint64_t value) {
        hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
        hash *= 0x100000001b3ull;
    }

    template <class F, class... Hints>
    void operator()(std::string_view, const F& field, const Hints&...) {
        Fold(field);
    }

    template <class T>
    void Fold(const T& value) {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            Mix(static_cast<uint64_t>(static_cast<int64_t>(value)));
        } else if constexpr (std::is_same_v<T, float>) {
            Mix(engine::compat::bit_cast<uint32_t>(value));
        } else if constexpr (std::is_same_v<T, double>) {
            Mix(engine::compat::bit_cast<uint64_t>(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            Mix(value.size());
            for (const char c : value) Mix(static_cast<unsigned char>(c));
        } else if constexpr (IsVector<T>::value) {
            Mix(value.size());
            for (const auto& element : value) Fold(element);
        } else if constexpr (IsOptional<T>::value) {
            Mix(value.has_value());
            if (value) Fold(*value);
        } else {
            // Fields is declared once for every visitor; this one only reads through it.
            const_cast<T&>(value).Fields(*this);
        }
    }
};

}  // namespace

uint64_t Fingerprint(const UserData& progress) {
    FingerprintFolder folder;
    folder.Fold(progress);
    return folder.hash;
}

void SaveSchedule::Tick(double now) {
    if (SaveGame::TakeWriteDone() == false) next_try_ = now + kRetryGap;
    if (saves_seen_ != game_state.saves_written) {
        // Someone else wrote (a purchase, a level, the minute's save): the gap starts again.
        saves_seen_ = game_state.saves_written;
        last_write_ = now;
        changed_ = false;
    }
    if (!SaveGame::CanWrite()) return;
    if (Fingerprint(UserData::Instance) == game_state.saved_fingerprint) {
        changed_ = false;
        return;
    }
    if (!changed_) {
        changed_ = true;
        if (SaveGame::report) SaveGame::report(SaveGame::Report::Changed, {});
    }
    if (now < last_write_ + kSaveGap || now < next_try_) return;
    // The last write began a gap ago, so it has long ended at play's pace; a run far faster
    // than play waits for it here, and so writes the same saves at the same moments.
    if (SaveGame::FinishWrite() == false) {
        next_try_ = now + kRetryGap;
        return;
    }
    SaveGame::SaveOffFrame();
    saves_seen_ = game_state.saves_written;
    last_write_ = now;
    changed_ = false;
}
