// The plots, drawn by gnuplot from the bands the report writes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/result.h"

namespace app::sim {

// The pictures the script draws, in its order; those per level only when asked.
std::vector<std::string> PlotFiles(bool per_level);

// The gnuplot script that draws the plots of PlotFiles from DIR/bands.csv and
// DIR/level_bands.csv, each headed by `title`: per policy the median as a line over its
// 10-90 % band (levels, unspent coins), or medians as lines (the worn item levels, the coins
// earned each minute against the next price); with `per_level`, bands of the minute each level
// was reached on a log axis, of the deaths and of the boss fights lost per level. Paths are
// relative to DIR.
std::string PlotScript(const std::vector<std::string>& policies, const std::string& title,
                       bool per_level);

// Runs gnuplot on DIR/plot.gp inside DIR; false with a message when it is missing or fails.
engine::Result<void> DrawPlots(const std::string& dir);

}  // namespace app::sim
