// Reading the content tables from their files. Each table is a JSON array of records in order;
// the bonus and settings files hold a single record.
#include <string>
#include <utility>

#include "engine/json/record.h"
#include "engine/storage/files.h"
#include "game/core/data/content_problem.h"
#include "game/core/data/game_data.h"

namespace {

// Reads file after file and keeps the first error, prefixed with the file it came from.
class ContentReader {
  public:
    // Only a reference to the function is kept, so it must outlive the reader. In GameData::Read
    // it is the parameter, which does.
    explicit ContentReader(const GameData::ContentTexts& texts) : texts_(texts) {}

    // Parses into a local table and moves it to `out` only after the checks pass, so a failed
    // table leaves `out` as it was.
    template <class T>
    void Table(const char* file, std::vector<T>& out, bool must_have_records = false) {
        std::string text;
        if (!ReadFile(file, text)) return;
        engine::json::Result<std::vector<T>> table = engine::json::ParseArray<T>(text);
        if (!table) return Fail(file, table.error);
        if (must_have_records && table.value->empty()) return Fail(file, "the table is empty");
        // Decided at compile time for each record type: one without a Problem() method, such as
        // IconEntry, skips the loop and still compiles.
        if constexpr (requires(const T& record) { record.Problem(); }) {
            for (std::size_t i = 0; i < table.value->size(); ++i) {
                // Elements count from 0, and the first bad one ends the table. A value of -1 in
                // the second coin pack reads "coin_packs.json: element 1: field 'value': must not
                // be below 0".
                if (const ContentProblem problem = (*table.value)[i].Problem()) {
                    return Fail(file, "element " + std::to_string(i) + ": field '" + problem.field +
                                          "': " + problem.why);
                }
            }
        }
        out = std::move(*table.value);
    }

    template <class T>
    void Record(const char* file, T& out) {
        std::string text;
        if (!ReadFile(file, text)) return;
        engine::json::Result<T> record = engine::json::Parse<T>(text);
        if (!record) return Fail(file, record.error);
        out = std::move(*record.value);
    }

    const std::string& error() const { return error_; }

  private:
    bool ReadFile(const char* file, std::string& text) {
        // Once an error is held, later files are not even asked for. This keeps the first error
        // from being overwritten and lets GameData::Read list its tables without a test after
        // each.
        if (!error_.empty()) return false;
        std::optional<std::string> read = texts_(file);
        if (!read) {
            Fail(file, "cannot be read");
            return false;
        }
        text = std::move(*read);
        return true;
    }

    // Overwrites whatever is held, so it relies on ReadFile having turned back earlier failures.
    // The file name also keeps the text from being empty, which would mean success.
    void Fail(const char* file, const std::string& why) { error_ = std::string(file) + ": " + why; }

    const GameData::ContentTexts& texts_;
    std::string error_;
};

}  // namespace

GameDataResult GameData::Load(const std::string& folder) {
    // Capturing `folder` by reference is enough because Read makes all its calls before it
    // returns.
    return Read([&folder](const std::string& file) {
        return engine::files::ReadText(folder + "/" + file);
    });
}

GameDataResult GameData::Read(const ContentTexts& texts) {
    GameData data;
    // When several files are broken, the order of the calls below decides which one is reported.
    ContentReader reader(texts);
    reader.Table("heroes.json", data.player_stats);
    reader.Table("weapons.json", data.weapons_data);
    reader.Table("armor.json", data.armor_data);
    reader.Table("trinkets.json", data.trinket_data);
    reader.Table("shields.json", data.shield_data);
    reader.Table("hero_skills.json", data.hero_skill_data);
    reader.Table("gears.json", data.gear_skill_data);
    reader.Table("boosts.json", data.boost_data);
    // A fight needs an enemy to pick and a boss to call.
    reader.Table("enemies.json", data.enemyData, true);
    reader.Table("bosses.json", data.bossData, true);
    reader.Record("enemy_bonus.json", data.enemyStatsBonus);
    reader.Record("boss_bonus.json", data.bossStatsBonus);
    reader.Table("currency_icons.json", data.currency_icon._currencyIconProperties);
    reader.Table("skill_icons.json", data.skill_image.skill_icons);
    reader.Table("gear_icons.json", data.gear_image.gear_icons);
    reader.Table("boost_icons.json", data.boost_icon.boost_image);
    reader.Table("equipment_icons.json", data.equipment_icons);
    reader.Table("coin_packs.json", data.coin_packs);
    reader.Table("diamond_packs.json", data.diamond_packs);
    reader.Record("settings.json", data.settings);
    // Tables filled before the failure are dropped with the local `data`, so a caller gets all the
    // content or none.
    if (!reader.error().empty()) return {std::nullopt, reader.error()};
    return {std::move(data), {}};
}
