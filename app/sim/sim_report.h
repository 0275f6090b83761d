// The simulator's tables: the minute rows of every run read back, the summary of the levels
// reached, and the percentile bands the plots draw.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app::sim {

struct Row {
    std::string policy;
    uint32_t seed = 0;
    int minute = 0, level = 0;
    long long kills = 0;
    int deaths = 0;
    long long coins = 0, gems = 0;
    std::array<int, 4> worn{};  // weapon, armor, shield, trinket
    int gear_levels = 0, skill_levels = 0, boss_attempts = 0, boss_wins = 0;
    long long away_coins = 0;  // the earnings while away taken so far
    // Counts running on from the start of the run (rows of older runs read them as 0).
    long long coins_earned = 0, coins_spent = 0;
    int ads_watched = 0;
    long long ad_seconds = 0, boxes = 0, boss_seconds = 0;
    long long next_price = 0;  // the cheapest coin price that raises the hero, 0 for none
};

// One line of runs.csv (the bot's row), or none for the header or a damaged line.
std::optional<Row> ParseRow(const std::string& line);

// The row as runs.csv holds it, the bot's own text.
std::string FormatRow(const Row& row);

// Linear between the two nearest ranks; q from 0 to 1. 0 for no values.
double Percentile(std::vector<double> values, double q);

// The quiet spell that counts as a stall, at any level.
inline constexpr int kStallMinutes = 30;
// How many of the slowest and the deadliest levels the summary names.
inline constexpr int kWorstLevels = 5;

// summary.md: per policy, per level reached, the minute (median, 10th, 90th percentile), the
// deaths and unspent coins at that level, the first boss, the stalls at every level, the slowest
// and deadliest levels, the coins and advertisements, and the earnings while away when there
// were any. Rows of one run come in minute order; `title` heads the file.
std::string Summary(const std::vector<Row>& rows, const std::string& title = "");
// Per policy and minute: policy,minute, then p10,p50,p90 of the level and the unspent coins,
// the medians of the four worn levels, of the coins earned in that minute and of the next price.
std::string Bands(const std::vector<Row>& rows);
// Per policy and level reached: policy,level, then p10,p50,p90 of the minute it was reached and
// of the deaths and the boss fights lost at the level before it.
std::string LevelBands(const std::vector<Row>& rows);

}  // namespace app::sim
