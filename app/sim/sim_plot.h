// The level and coin plots, drawn by gnuplot from the bands the report writes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/result.h"

namespace app::sim {

// The gnuplot script that draws DIR/levels.png and DIR/coins.png from DIR/bands.csv: per
// policy, the median as a line over its 10-90 % band. Paths are relative to DIR.
std::string PlotScript(const std::vector<std::string>& policies);

// Runs gnuplot on DIR/plot.gp inside DIR; false with a message when it is missing or fails.
engine::Result<void> DrawPlots(const std::string& dir);

}  // namespace app::sim
