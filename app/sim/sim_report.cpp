// Reading the rows back and reducing them to the summary and the plot bands.

#include "app/sim/sim_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace app::sim {
namespace {

// The rows of one run, in minute order.
struct Run {
    uint32_t seed = 0;
    // Points into the vector handed to Group, so that vector must outlive the runs and must not
    // grow or shrink while they are in use.
    std::vector<const Row*> rows;
};

// Runs by policy, policies in their first order.
std::vector<std::pair<std::string, std::vector<Run>>> Group(const std::vector<Row>& rows) {
    std::vector<std::pair<std::string, std::vector<Run>>> out;
    for (const Row& row : rows) {
        // A linear search rather than a map, so the policies keep the order in which they first
        // appear in the rows.
        auto policy = std::find_if(out.begin(), out.end(),
                                   [&](const auto& entry) { return entry.first == row.policy; });
        if (policy == out.end()) policy = out.insert(out.end(), {row.policy, {}});
        auto& runs = policy->second;
        // A run ends where the seed changes within its policy. Rows of different policies may be
        // interleaved, but rows of one seed must follow each other: seeds 1, 1, 2, 1 give three
        // runs. A run is created just before its first row is added, so none comes out of here
        // empty.
        if (runs.empty() || runs.back().seed != row.seed) runs.push_back({row.seed, {}});
        runs.back().rows.push_back(&row);
    }
    return out;
}

// The first row at `level` or above, or null.
const Row* Reached(const Run& run, int level) {
    // Compares with >= because a level can be passed within one minute: with rows at levels 2 and
    // then 4, asking for level 3 gives the level 4 row.
    for (const Row* row : run.rows)
        if (row->level >= level) return row;
    return nullptr;
}

// The buffer holds 31 characters and the terminator; snprintf cuts longer text instead of
// overrunning it.
std::string Fixed(double value, int decimals = 1) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// "median (p10-p90)" of the values, or "-" for none.
std::string Spread(const std::vector<double>& values, int decimals = 1) {
    // Without this check an empty list would print as 0, since Percentile returns 0 for it, and
    // look like a measured value.
    if (values.empty()) return "-";
    return Fixed(Percentile(values, 0.5), decimals) + " (" +
           Fixed(Percentile(values, 0.1), decimals) + "-" +
           Fixed(Percentile(values, 0.9), decimals) + ")";
}

// One line per level from 2 up to the highest level on which a run ended. That run reached every
// level below it too, so no line is computed from an empty list. The percentiles cover only the
// runs that got there, which the second column counts.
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
            // Cannot be null here: the row in `at` also satisfies the lower level, so the search
            // stops there at the latest.
            const Row* before = Reached(run, level - 1);
            minutes.push_back(at->minute);
            // Deaths are a running count, so those at the previous level are a difference. When
            // that level began with the run's first row, the count starts from 0, so deaths in the
            // opening minute are included: 1 death in the first row and 4 on reaching level 2 give
            // 4, not 3.
            deaths.push_back(at->deaths - (before == run.rows.front() ? 0 : before->deaths));
            coins.push_back(static_cast<double>(at->coins));
        }
        out << "| " << level << " | " << minutes.size() << "/" << runs.size() << " | "
            << Fixed(Percentile(minutes, 0.5)) << " | " << Fixed(Percentile(minutes, 0.1)) << " | "
            << Fixed(Percentile(minutes, 0.9)) << " | " << Fixed(Percentile(deaths, 0.5)) << " | "
            << Fixed(Percentile(coins, 0.5), 0) << " |\n";
    }
}

// Reaching level 2 is taken as the win over the first boss. Runs that stay at level 1 are left out
// of the minutes but still count in the "of N runs" total.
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

// Walks each run as stretches of rows at one level and reports a stretch once, at its last row, so
// a long stall gives one entry and not one per minute past the limit.
void Stalls(std::ostringstream& out, const std::vector<Run>& runs) {
    std::vector<std::string> found;
    for (const Run& run : runs) {
        const Row* since = nullptr;
        for (size_t i = 0; i < run.rows.size(); ++i) {
            const Row* row = run.rows[i];
            // `since` is the first row of the current stretch; any change of level starts a new
            // one.
            if (!since || row->level != since->level) since = row;
            const bool last = i + 1 == run.rows.size() || run.rows[i + 1]->level != row->level;
            // Both ends count: a level held from the row of minute 10 to the row of minute 39
            // lasts 30 minutes and is just long enough to be listed.
            const int length = row->minute - since->minute + 1;
            if (last && length >= kStallMinutes)
                found.push_back("seed " + std::to_string(run.seed) + ": level " +
                                std::to_string(row->level) + " from minute " +
                                std::to_string(since->minute) + " for " + std::to_string(length) +
                                " minutes" + (i + 1 == run.rows.size() ? " (to the end)" : ""));
        }
    }
    out << "- stalls (no new level for " << kStallMinutes << " minutes or more, at any level): "
        << (found.empty() ? "none" : std::to_string(found.size())) << "\n";
    for (const std::string& stall : found) out << "  - " << stall << "\n";
}

// Per level the medians of the minutes spent at it and the deaths there, over the runs that
// left it; the worst few of each, worst first.
void WorstLevels(std::ostringstream& out, const std::vector<Run>& runs) {
    // Keyed by the level that was left; the first list holds minutes, the second deaths. The level
    // a run ends on adds nothing, as its full length is unknown.
    std::map<int, std::pair<std::vector<double>, std::vector<double>>> by_level;
    for (const Run& run : runs) {
        // The first row of each level; a level left is measured from there to the next one's.
        const Row* since = nullptr;
        for (const Row* row : run.rows) {
            if (since && row->level != since->level) {
                // With level 3 first seen at minute 12 with 4 deaths and level 4 at minute 20 with
                // 7, level 3 gets 8 minutes and 3 deaths.
                by_level[since->level].first.push_back(row->minute - since->minute);
                by_level[since->level].second.push_back(row->deaths - since->deaths);
            }
            if (!since || row->level != since->level) since = row;
        }
    }
    // The same ranking is made twice, first by minutes and then by deaths.
    for (const bool deaths : {false, true}) {
        std::vector<std::pair<double, int>> worst;
        for (const auto& [level, values] : by_level)
            worst.push_back({Percentile(deaths ? values.second : values.first, 0.5), level});
        // The map yields levels in ascending order and the stable sort keeps that order among
        // equal medians, so on a tie the lower level is named first.
        std::stable_sort(worst.begin(), worst.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        if (worst.size() > kWorstLevels) worst.resize(kWorstLevels);
        out << (deaths ? "- deadliest levels (median deaths at the level): "
                       : "- slowest levels (median minutes at the level): ");
        if (worst.empty()) out << "-";
        for (size_t i = 0; i < worst.size(); ++i)
            out << (i ? ", " : "") << "level " << worst[i].second << " " << Fixed(worst[i].first);
        out << "\n";
    }
}

// Where the coins came from and went, and what the advertisements cost in time.
void Economy(std::ostringstream& out, const std::vector<Run>& runs) {
    // The counts run on from the start of a run, so its last row alone holds the totals. Rows in
    // the older, shorter format carry 0 for them and pull these figures down when mixed with newer
    // ones.
    std::vector<double> earned, spent, per_hour, ads, ad_minutes, boxes, boss_minutes;
    for (const Run& run : runs) {
        if (run.rows.empty()) continue;
        const Row& end = *run.rows.back();
        earned.push_back(static_cast<double>(end.coins_earned));
        spent.push_back(static_cast<double>(end.coins_spent));
        // Avoids a division by zero for a run that ends at minute 0; such a run still counts in
        // the other lists. 3000 coins by minute 90 make 2000 an hour.
        if (end.minute > 0)
            per_hour.push_back(static_cast<double>(end.coins_earned) * 60.0 / end.minute);
        ads.push_back(end.ads_watched);
        ad_minutes.push_back(static_cast<double>(end.ad_seconds) / 60.0);
        boxes.push_back(static_cast<double>(end.boxes));
        boss_minutes.push_back(static_cast<double>(end.boss_seconds) / 60.0);
    }
    out << "- coins earned " << Spread(earned, 0) << ", spent " << Spread(spent, 0)
        << ", earned per game hour " << Spread(per_hour, 0) << "\n- advertisements watched "
        << Spread(ads, 0) << ", minutes in them " << Spread(ad_minutes) << ", boxes opened "
        << Spread(boxes, 0) << ", minutes of boss fights " << Spread(boss_minutes) << "\n";
}

// Takes each run at its own last row, so runs of different lengths are compared at their ends and
// not at a common minute.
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
        // A run starts at level 1, so only the levels above it were gained: level 7 at minute 90
        // is 6 levels in 1.5 hours, or 4.00 an hour.
        per_hour.push_back((end.level - 1) * 60.0 / end.minute);
    }
    out << "- levels per game hour, median (10th-90th percentile): " << Spread(per_hour, 2) << "\n";
}

// The earnings while away: each rise between two rows is what one return brought.
void Away(std::ostringstream& out, const std::vector<Run>& runs) {
    std::vector<double> totals, returns;
    for (const Run& run : runs) {
        // Starting from 0 makes coins already present in the first row count as a return. Totals
        // of 0, 500, 500, 800 give two returns, of 500 and 300. Two returns between the same two
        // rows show up as one.
        long long before = 0;
        for (const Row* row : run.rows) {
            if (row->away_coins > before)
                returns.push_back(static_cast<double>(row->away_coins - before));
            before = row->away_coins;
        }
        if (!run.rows.empty()) totals.push_back(static_cast<double>(run.rows.back()->away_coins));
    }
    // The line is dropped only when no run had a return; otherwise runs without one still enter
    // the totals as 0.
    if (returns.empty()) return;
    out << "- earnings while away, median (10th-90th percentile): " << Spread(totals, 0)
        << " coins a run, " << Spread(returns, 0) << " a return (" << returns.size()
        << " returns)\n";
}

}  // namespace

// The columns of runs.csv in order, after the policy: older runs end after away_coins.
constexpr size_t kOldCells = 17, kCells = 24;

std::optional<Row> ParseRow(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> cells;
    // Splits on every comma and knows no quoting, so a policy name containing a comma changes the
    // cell count and the line is refused below.
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    if (cells.size() != kCells && cells.size() != kOldCells) return std::nullopt;
    std::vector<long long> numbers;
    for (size_t i = 1; i < cells.size(); ++i) {
        char* end = nullptr;
        const long long value = std::strtoll(cells[i].c_str(), &end, 10);
        // An empty cell needs its own test: strtoll stops at once on the terminator, which would
        // otherwise pass as a fully read 0. Text after the digits, even a carriage return, refuses
        // the line, and the header fails here on its column names.
        if (cells[i].empty() || *end != '\0') return std::nullopt;
        numbers.push_back(value);
    }
    // An older line has 16 numbers after the policy; the padding to 23 gives the later fields 0
    // and keeps the indices below within bounds.
    numbers.resize(kCells - 1, 0);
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
    row.coins_earned = numbers[16];
    row.coins_spent = numbers[17];
    row.ads_watched = static_cast<int>(numbers[18]);
    row.ad_seconds = numbers[19];
    row.boxes = numbers[20];
    row.boss_seconds = numbers[21];
    row.next_price = numbers[22];
    return row;
}

// The order must match the indices in ParseRow, as nothing in the line names its columns. All 24
// cells are written, so a row read from the older format comes out in the newer one with zeros at
// the end. No line break is added.
std::string FormatRow(const Row& row) {
    std::string line = row.policy;
    for (const long long value : {static_cast<long long>(row.seed),
                                  static_cast<long long>(row.minute),
                                  static_cast<long long>(row.level),
                                  row.kills,
                                  static_cast<long long>(row.deaths),
                                  row.coins,
                                  row.gems,
                                  static_cast<long long>(row.worn[0]),
                                  static_cast<long long>(row.worn[1]),
                                  static_cast<long long>(row.worn[2]),
                                  static_cast<long long>(row.worn[3]),
                                  static_cast<long long>(row.gear_levels),
                                  static_cast<long long>(row.skill_levels),
                                  static_cast<long long>(row.boss_attempts),
                                  static_cast<long long>(row.boss_wins),
                                  row.away_coins,
                                  row.coins_earned,
                                  row.coins_spent,
                                  static_cast<long long>(row.ads_watched),
                                  row.ad_seconds,
                                  row.boxes,
                                  row.boss_seconds,
                                  row.next_price})
        line += "," + std::to_string(value);
    return line;
}

// Works on its own copy, so the sort leaves the caller's list in its order. `q` must stay within 0
// to 1, or the index leaves the list.
double Percentile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const double rank = q * static_cast<double>(values.size() - 1);
    const auto low = static_cast<size_t>(std::floor(rank));
    // Held at the last element for q = 1 or a single value, where there is no next rank.
    const size_t high = std::min(low + 1, values.size() - 1);
    // For 10, 20, 30, 40 and q = 0.9 the rank is 2.7, so the result is 30 + 10 * 0.7 = 37.
    return values[low] + (values[high] - values[low]) * (rank - static_cast<double>(low));
}

std::string Summary(const std::vector<Row>& rows, const std::string& title) {
    std::ostringstream out;
    out << "# Simulated runs\n";
    if (!title.empty()) out << "\n" << title << "\n";
    for (const auto& [policy, runs] : Group(rows)) {
        // The heading takes its length from the policy's first run alone and assumes the others
        // were played as long.
        const int minutes =
            runs.empty() || runs.front().rows.empty() ? 0 : runs.front().rows.back()->minute;
        out << "\n## " << policy << ": " << runs.size() << " runs of " << minutes
            << " game minutes\n\n";
        FirstBoss(out, runs);
        Totals(out, runs);
        Pace(out, runs);
        Economy(out, runs);
        Stalls(out, runs);
        WorstLevels(out, runs);
        Away(out, runs);
        out << "\n";
        LevelTable(out, runs);
    }
    return out.str();
}

std::string Bands(const std::vector<Row>& rows) {
    std::ostringstream out;
    out << "policy,minute,level_p10,level_p50,level_p90,coins_p10,coins_p50,coins_p90,weapon_p50,"
           "armor_p50,shield_p50,trinket_p50,income_p50,next_price_p50\n";
    constexpr size_t kLists = 8;  // level, coins, the four worn levels, income, next price
    for (const auto& [policy, runs] : Group(rows)) {
        // Sorted by minute across all runs. A run that ended earlier has no row for the later
        // minutes, so those bands rest on fewer runs.
        std::map<int, std::array<std::vector<double>, kLists>> by_minute;
        for (const Run& run : runs) {
            long long earned = 0;
            for (const Row* row : run.rows) {
                auto& lists = by_minute[row->minute];
                lists[0].push_back(row->level);
                lists[1].push_back(static_cast<double>(row->coins));
                for (size_t i = 0; i < 4; ++i) lists[2 + i].push_back(row->worn[i]);
                // Income is the rise since the previous row, starting from 0 in each run: totals
                // of 120, 200, 200 give 120, 80, 0. If a minute has no row, its income falls to
                // the next one.
                lists[6].push_back(static_cast<double>(row->coins_earned - earned));
                earned = row->coins_earned;
                // A price of 0 means there is none, so it is left out rather than dragging the
                // median down. This is the only list that can stay empty, and it then prints as
                // NaN.
                if (row->next_price > 0) lists[7].push_back(static_cast<double>(row->next_price));
            }
        }
        for (const auto& [minute, lists] : by_minute) {
            out << policy << "," << minute;
            // The first two lists get three percentiles and the other six only the median; with
            // policy and minute that makes the 14 columns of the header, so a new list needs
            // changes in both places.
            for (size_t i = 0; i < 2; ++i)
                for (double q : {0.1, 0.5, 0.9}) out << "," << Fixed(Percentile(lists[i], q));
            for (size_t i = 2; i < kLists; ++i)
                out << "," << (lists[i].empty() ? "NaN" : Fixed(Percentile(lists[i], 0.5)));
            out << "\n";
        }
    }
    return out.str();
}

std::string LevelBands(const std::vector<Row>& rows) {
    std::ostringstream out;
    out << "policy,level,minute_p10,minute_p50,minute_p90,deaths_p10,deaths_p50,deaths_p90,"
           "boss_lost_p10,boss_lost_p50,boss_lost_p90\n";
    for (const auto& [policy, runs] : Group(rows)) {
        // Keyed by the level reached, unlike WorstLevels, which files the same differences under
        // the level left. A run's starting level gets no entry from that run, nor does a level
        // passed over between two rows.
        std::map<int, std::array<std::vector<double>, 3>> by_level;
        for (const Run& run : runs) {
            // The first row of each level: what happened at the level before ends there.
            const Row* since = nullptr;
            for (const Row* row : run.rows) {
                if (since && row->level == since->level) continue;
                if (since) {
                    auto& lists = by_level[row->level];
                    lists[0].push_back(row->minute);
                    lists[1].push_back(row->deaths - since->deaths);
                    // Fights lost are the new attempts less the new wins: attempts from 4 to 9 and
                    // wins from 2 to 3 make 5 - 1 = 4 lost.
                    lists[2].push_back((row->boss_attempts - since->boss_attempts) -
                                       (row->boss_wins - since->boss_wins));
                }
                // Reached only on a change of level or at the first row, so `since` stays on the
                // first row of its level.
                since = row;
            }
        }
        for (const auto& [level, lists] : by_level) {
            out << policy << "," << level;
            for (const auto& list : lists)
                for (double q : {0.1, 0.5, 0.9}) out << "," << Fixed(Percentile(list, q));
            out << "\n";
        }
    }
    return out.str();
}

}  // namespace app::sim
