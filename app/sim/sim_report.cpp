// Reading the rows back and reducing them to the summary and the plot bands.

#include "app/sim/sim_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace app::sim {
namespace {

// The rows of one run, in minute order.
struct Run {
    uint32_t seed = 0;
    std::vector<const Row*> rows;
};

// Runs by policy, policies in their first order.
std::vector<std::pair<std::string, std::vector<Run>>> Group(const std::vector<Row>& rows) {
    std::vector<std::pair<std::string, std::vector<Run>>> out;
    for (const Row& row : rows) {
        auto policy = std::find_if(out.begin(), out.end(),
                                   [&](const auto& entry) { return entry.first == row.policy; });
        if (policy == out.end()) policy = out.insert(out.end(), {row.policy, {}});
        auto& runs = policy->second;
        if (runs.empty() || runs.back().seed != row.seed) runs.push_back({row.seed, {}});
        runs.back().rows.push_back(&row);
    }
    return out;
}

// The first row at `level` or above, or null.
const Row* Reached(const Run& run, int level) {
    for (const Row* row : run.rows)
        if (row->level >= level) return row;
    return nullptr;
}

std::string Fixed(double value, int decimals = 1) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// "median (p10-p90)" of the values, or "-" for none.
std::string Spread(const std::vector<double>& values, int decimals = 1) {
    if (values.empty()) return "-";
    return Fixed(Percentile(values, 0.5), decimals) + " (" +
           Fixed(Percentile(values, 0.1), decimals) + "-" +
           Fixed(Percentile(values, 0.9), decimals) + ")";
}

void LevelTable(std::ostringstream& out, const std::vector<Run>& runs) {
    int top = 1;
    for (const Run& run : runs) top = std::max(top, run.rows.empty() ? 1 : run.rows.back()->level);
    out << "| level | runs reaching it | minute: median | 10th | 90th | deaths at the level before "
           "(median) | unspent coins on reaching it (median) |\n|---|---|---|---|---|---|---|\n";
    for (int level = 2; level <= top; ++level) {
        std::vector<double> minutes, deaths, coins;
        for (const Run& run : runs) {
            const Row* at = Reached(run, level);
            if (!at) continue;
            const Row* before = Reached(run, level - 1);
            minutes.push_back(at->minute);
            deaths.push_back(at->deaths - (before == run.rows.front() ? 0 : before->deaths));
            coins.push_back(static_cast<double>(at->coins));
        }
        out << "| " << level << " | " << minutes.size() << "/" << runs.size() << " | "
            << Fixed(Percentile(minutes, 0.5)) << " | " << Fixed(Percentile(minutes, 0.1)) << " | "
            << Fixed(Percentile(minutes, 0.9)) << " | " << Fixed(Percentile(deaths, 0.5)) << " | "
            << Fixed(Percentile(coins, 0.5), 0) << " |\n";
    }
}

void FirstBoss(std::ostringstream& out, const std::vector<Run>& runs) {
    std::vector<double> minutes;
    int in_window = 0;
    for (const Run& run : runs)
        if (const Row* won = Reached(run, 2)) {
            minutes.push_back(won->minute);
            // A row is written at the end of its minute: a win seen at minute m fell in m-1 … m.
            if (won->minute >= 3 && won->minute <= 5) ++in_window;
        }
    out << "- first boss beaten "
        << (minutes.empty() ? "in no run" : "by the end of minute " + Spread(minutes))
        << "; within minutes 2-5 in " << in_window << " of " << runs.size() << " runs\n";
}

void Stalls(std::ostringstream& out, const std::vector<Run>& runs) {
    std::vector<std::string> found;
    for (const Run& run : runs) {
        const Row* since = nullptr;
        for (const Row* row : run.rows) {
            if (row->level >= kStallLevel) break;
            if (!since || row->level != since->level) since = row;
            if (row->minute - since->minute + 1 == kStallMinutes)
                found.push_back("seed " + std::to_string(run.seed) + ": level " +
                                std::to_string(row->level) + " from minute " +
                                std::to_string(since->minute));
        }
    }
    out << "- stalls (no new level for " << kStallMinutes << " minutes before level " << kStallLevel
        << "): " << (found.empty() ? "none" : std::to_string(found.size())) << "\n";
    for (const std::string& stall : found) out << "  - " << stall << "\n";
}

void Totals(std::ostringstream& out, const std::vector<Run>& runs) {
    std::vector<double> levels, deaths, coins, attempts, wins;
    for (const Run& run : runs) {
        if (run.rows.empty()) continue;
        const Row& end = *run.rows.back();
        levels.push_back(end.level);
        deaths.push_back(end.deaths);
        coins.push_back(static_cast<double>(end.coins));
        attempts.push_back(end.boss_attempts);
        wins.push_back(end.boss_wins);
    }
    out << "- at the end, median (10th-90th percentile): level " << Spread(levels) << ", deaths "
        << Spread(deaths) << ", unspent coins " << Spread(coins, 0) << ", boss fights "
        << Spread(attempts) << ", bosses beaten " << Spread(wins) << "\n";
}

// How fast the levels come: per run, the levels gained over the hours played.
void Pace(std::ostringstream& out, const std::vector<Run>& runs) {
    std::vector<double> per_hour;
    for (const Run& run : runs) {
        if (run.rows.empty() || run.rows.back()->minute <= 0) continue;
        const Row& end = *run.rows.back();
        per_hour.push_back((end.level - 1) * 60.0 / end.minute);
    }
    out << "- levels per game hour, median (10th-90th percentile): " << Spread(per_hour, 2) << "\n";
}

// The earnings while away: each rise between two rows is what one return brought.
void Away(std::ostringstream& out, const std::vector<Run>& runs) {
    std::vector<double> totals, returns;
    for (const Run& run : runs) {
        long long before = 0;
        for (const Row* row : run.rows) {
            if (row->away_coins > before)
                returns.push_back(static_cast<double>(row->away_coins - before));
            before = row->away_coins;
        }
        if (!run.rows.empty()) totals.push_back(static_cast<double>(run.rows.back()->away_coins));
    }
    if (returns.empty()) return;
    out << "- earnings while away, median (10th-90th percentile): " << Spread(totals, 0)
        << " coins a run, " << Spread(returns, 0) << " a return (" << returns.size()
        << " returns)\n";
}

}  // namespace

std::optional<Row> ParseRow(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> cells;
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    if (cells.size() != 17) return std::nullopt;
    std::vector<long long> numbers;
    for (size_t i = 1; i < cells.size(); ++i) {
        char* end = nullptr;
        const long long value = std::strtoll(cells[i].c_str(), &end, 10);
        if (cells[i].empty() || *end != '\0') return std::nullopt;
        numbers.push_back(value);
    }
    Row row;
    row.policy = cells[0];
    row.seed = static_cast<uint32_t>(numbers[0]);
    row.minute = static_cast<int>(numbers[1]);
    row.level = static_cast<int>(numbers[2]);
    row.kills = numbers[3];
    row.deaths = static_cast<int>(numbers[4]);
    row.coins = numbers[5];
    row.gems = numbers[6];
    for (size_t i = 0; i < 4; ++i) row.worn[i] = static_cast<int>(numbers[7 + i]);
    row.gear_levels = static_cast<int>(numbers[11]);
    row.skill_levels = static_cast<int>(numbers[12]);
    row.boss_attempts = static_cast<int>(numbers[13]);
    row.boss_wins = static_cast<int>(numbers[14]);
    row.away_coins = numbers[15];
    return row;
}

std::string FormatRow(const Row& row) {
    std::string line = row.policy;
    for (const long long value :
         {static_cast<long long>(row.seed), static_cast<long long>(row.minute),
          static_cast<long long>(row.level), row.kills, static_cast<long long>(row.deaths),
          row.coins, row.gems, static_cast<long long>(row.worn[0]),
          static_cast<long long>(row.worn[1]), static_cast<long long>(row.worn[2]),
          static_cast<long long>(row.worn[3]), static_cast<long long>(row.gear_levels),
          static_cast<long long>(row.skill_levels), static_cast<long long>(row.boss_attempts),
          static_cast<long long>(row.boss_wins), row.away_coins})
        line += "," + std::to_string(value);
    return line;
}

double Percentile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const double rank = q * static_cast<double>(values.size() - 1);
    const auto low = static_cast<size_t>(std::floor(rank));
    const size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (rank - static_cast<double>(low));
}

std::string Summary(const std::vector<Row>& rows) {
    std::ostringstream out;
    out << "# Simulated runs\n";
    for (const auto& [policy, runs] : Group(rows)) {
        const int minutes =
            runs.empty() || runs.front().rows.empty() ? 0 : runs.front().rows.back()->minute;
        out << "\n## " << policy << ": " << runs.size() << " runs of " << minutes
            << " game minutes\n\n";
        FirstBoss(out, runs);
        Totals(out, runs);
        Pace(out, runs);
        Stalls(out, runs);
        Away(out, runs);
        out << "\n";
        LevelTable(out, runs);
    }
    return out.str();
}

std::string Bands(const std::vector<Row>& rows) {
    std::ostringstream out;
    out << "policy,minute,level_p10,level_p50,level_p90,coins_p10,coins_p50,coins_p90\n";
    for (const auto& [policy, runs] : Group(rows)) {
        std::map<int, std::pair<std::vector<double>, std::vector<double>>> by_minute;
        for (const Run& run : runs)
            for (const Row* row : run.rows) {
                by_minute[row->minute].first.push_back(row->level);
                by_minute[row->minute].second.push_back(static_cast<double>(row->coins));
            }
        for (const auto& [minute, values] : by_minute) {
            out << policy << "," << minute;
            for (const auto* list : {&values.first, &values.second})
                for (double q : {0.1, 0.5, 0.9}) out << "," << Fixed(Percentile(*list, q));
            out << "\n";
        }
    }
    return out.str();
}

}  // namespace app::sim
