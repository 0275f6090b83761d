// Small typed settings by key (volume, last tab, tutorial flags), kept in one JSON file.
// PreferencesStore owns the file; PlayerPrefs is the static facade game code calls.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

class PreferencesStore {
  public:
    // Loads the file. A missing file is an empty store; a broken one is logged, moved aside
    // to "<file>.corrupt" (the few broken before it as "<file>.corrupt.1" and on) and treated as
    // empty, so the game starts and nothing is lost. One the system will not let be read is left as
    // it is and never written over by this store.
    explicit PreferencesStore(std::filesystem::path file);

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    // A key stored as another type reads as the default.
    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    bool IsDirty() const { return dirty_; }
    // A change no write has been tried for. After a failed write this stays false until the
    // next change, so a folder that takes no file is not written to (and logged) every frame.
    bool HasUntriedChange() const { return dirty_ && !write_failed_; }
    // Writes the file atomically when something changed; stays dirty when that fails.
    bool Flush();

  private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void Put(const std::string& key, Value value);
    void MarkChanged();
    template <class T>
    const T* Find(const std::string& key) const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    bool write_failed_ = false;  // the last write failed and nothing has changed since
    bool held_ = false;          // the file could not be read: writing it would lose what it holds
};

class PlayerPrefs {
  public:
    // The World binds its store. Unbound, getters give defaults and setters do nothing.
    static void Bind(PreferencesStore* store);

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, std::string value);
    static int GetInt(const std::string& key, int def = 0);
    static float GetFloat(const std::string& key, float def = 0);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Flushes the bound store now; false when unbound or the write failed.
    static bool Save();
};

}  // namespace engine
