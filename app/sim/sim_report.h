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
};

// One line of runs.csv (the bot's row), or none for the header or a damaged line.
std::optional<Row> ParseRow(const std::string& line);

// The row as runs.csv holds it, the bot's own text.
std::string FormatRow(const Row& row);

// Linear between the two nearest ranks; q from 0 to 1. 0 for no values.
double Percentile(std::vector<double> values, double q);

// The level a run must reach in time, and the quiet spell that counts as a stall before it.
inline constexpr int kStallLevel = 20;
inline constexpr int kStallMinutes = 30;

// summary.md: per policy, per level reached, the minute (median, 10th, 90th percentile), the
// deaths and unspent coins at that level, the first boss, the stalls, and the earnings while
// away when there were any. Rows of one run come
// in minute order.
std::string Summary(const std::vector<Row>& rows);
// policy,minute,level_p10,level_p50,level_p90,coins_p10,coins_p50,coins_p90 per policy and minute.
std::string Bands(const std::vector<Row>& rows);

}  // namespace app::sim
