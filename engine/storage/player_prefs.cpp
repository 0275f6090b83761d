// The preferences file and its static facade.
// File shape: {"volume":{"float":0.5},"level":{"int":3},"name":{"string":"Bo"}}, keys sorted.
#include "engine/storage/player_prefs.h"

#include "engine/core/log.h"
#include "engine/json/record.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

// In the order of the alternatives of PreferencesStore::Value, because Flush picks the name by the
// variant's index. Changing one order without the other would save values under the wrong type.
constexpr const char* kTypeNames[] = {"int", "float", "string"};

// Not owned. PreferencesSystem sets it back to null before its store is destroyed.
PreferencesStore* bound = nullptr;

// Reads one {"type":value} entry; false when it has any other shape.
bool ReadEntry(const json::Document& entry, std::variant<int, float, std::string>& out) {
    if (!entry.is_object() || entry.size() != 1) return false;
    const std::string& type = entry.begin().key();
    const json::Document& value = entry.begin().value();
    // The argument serves only to pass the type to convert to; `out` is left alone when the
    // conversion fails.
    const auto read = [&](auto typed) {
        auto result = json::FromJson<decltype(typed)>(value);
        if (result) out = std::move(*result.value);
        return static_cast<bool>(result);
    };
    if (type == kTypeNames[0]) return read(int{});
    if (type == kTypeNames[1]) return read(float{});
    if (type == kTypeNames[2]) return read(std::string{});
    return false;
}

}  // namespace

PreferencesStore::PreferencesStore(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

void PreferencesStore::Load() {
    const files::ReadResult read = files::ReadFile(file_);
    if (read.status == files::ReadStatus::Unreadable) {
        // Nothing clears this again, so for the rest of this store's life changes stay in memory
        // and Flush refuses to write them.
        held_ = true;
        Log("preferences cannot be read (" + read.error + "); kept as they are and not written");
    }
    if (!read) return;
    json::Result<json::Document> parsed = json::ParseDocument(read.text);
    // From here a non-empty `problem` means the file is broken, whether in its syntax, its top
    // level or one entry; it also ends the loop at the first bad entry.
    std::string problem = std::move(parsed.error);
    if (parsed) {
        const json::Document& document = *parsed.value;
        if (!document.is_object()) problem = "expected an object";
        for (auto it = document.begin(); problem.empty() && it != document.end(); ++it) {
            Value value;
            if (!ReadEntry(it.value(), value)) problem = "bad entry '" + it.key() + "'";
            values_.insert_or_assign(it.key(), std::move(value));
        }
    }
    if (problem.empty()) return;

    // All or nothing: this also drops the good entries read before the bad one and the default
    // value just stored for the bad one. The store stays clean, so no new file is written until
    // something changes.
    values_.clear();
    const bool kept = files::SetAside(file_);
    Log("preferences " + file_.string() + " are broken (" + problem + "); " +
        (kept ? "kept as " + files::CorruptPath(file_).string()
              : std::string("could not move them aside")) +
        ", starting empty");
}

void PreferencesStore::Put(const std::string& key, Value value) {
    const auto it = values_.find(key);
    // Variants are equal only when the type matches too, so replacing int 1 with float 1 counts as
    // a change, while setting the same value every frame causes no write.
    if (it != values_.end() && it->second == value) return;
    values_.insert_or_assign(key, std::move(value));
    MarkChanged();
}

// Null both for an absent key and for a value of another type, so the getters need only one check.
// The pointer leads into the map; the getters copy from it at once.
template <class T>
const T* PreferencesStore::Find(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

void PreferencesStore::SetInt(const std::string& key, int value) {
    Put(key, value);
}
void PreferencesStore::SetFloat(const std::string& key, float value) {
    Put(key, value);
}
void PreferencesStore::SetString(const std::string& key, std::string value) {
    Put(key, std::move(value));
}

// No conversion between types: with "level" stored as int 3, GetFloat("level", 0.5f) gives 0.5.
int PreferencesStore::GetInt(const std::string& key, int def) const {
    const int* value = Find<int>(key);
    return value ? *value : def;
}

float PreferencesStore::GetFloat(const std::string& key, float def) const {
    const float* value = Find<float>(key);
    return value ? *value : def;
}

std::string PreferencesStore::GetString(const std::string& key, const std::string& def) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : def;
}

// Looks at the key alone, so it can be true while a getter of another type still gives its
// default.
bool PreferencesStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

void PreferencesStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) MarkChanged();
}

void PreferencesStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    MarkChanged();
}

bool PreferencesStore::Flush() {
    // Comes before the held check, so an unchanged store reports success even when its file could
    // not be read.
    if (!dirty_) return true;
    if (held_) return false;
    json::Document document = json::Document::object();
    for (const auto& [key, value] : values_) {
        json::Document entry = json::Document::object();
        // A float has index 1, so 0.5 under "volume" becomes {"volume":{"float":0.5}}, the shape
        // ReadEntry expects.
        const char* type = kTypeNames[value.index()];  // clang 14 cannot capture `value`
        std::visit([&](const auto& typed) { entry[type] = json::ToJson(typed); }, value);
        document[key] = std::move(entry);
    }
    // This can also fail after the new file is in place, when the folder cannot be synced. The
    // store stays dirty then too, and a later Flush writes the same contents again.
    if (const Result<void> written = files::WriteFileAtomic(file_, json::WriteDocument(document));
        !written) {
        Log("preferences not saved: " + written.error);
        write_failed_ = true;
        return false;
    }
    dirty_ = false;
    write_failed_ = false;
    return true;
}

// Clearing the failure makes HasUntriedChange true again, which gives the end of the frame one new
// attempt per change after a failed write.
void PreferencesStore::MarkChanged() {
    dirty_ = true;
    write_failed_ = false;
}

// The pointer is kept as it is, so the store must outlive the binding; a second call replaces the
// first store.
void PlayerPrefs::Bind(PreferencesStore* store) {
    bound = store;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    if (bound) bound->SetInt(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    if (bound) bound->SetFloat(key, value);
}
void PlayerPrefs::SetString(const std::string& key, std::string value) {
    if (bound) bound->SetString(key, std::move(value));
}
int PlayerPrefs::GetInt(const std::string& key, int def) {
    return bound ? bound->GetInt(key, def) : def;
}
float PlayerPrefs::GetFloat(const std::string& key, float def) {
    return bound ? bound->GetFloat(key, def) : def;
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
    return bound ? bound->GetString(key, def) : def;
}
bool PlayerPrefs::HasKey(const std::string& key) {
    return bound && bound->HasKey(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    if (bound) bound->DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    if (bound) bound->DeleteAll();
}
// Unlike the write at the end of a frame, this tries again even when the last write failed and
// nothing has changed since.
bool PlayerPrefs::Save() {
    return bound && bound->Flush();
}

}  // namespace engine
