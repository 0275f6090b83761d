// `run --bot`: the player bot plays the headless run through the script runner's input, and
// writes one row of the run's counts per game minute when asked.
#pragma once

#include <cstdint>
#include <string>

#include "app/script.h"
#include "engine/core/result.h"

namespace app {

struct BotRunOptions {
    std::string policy;  // idle, casual, expert
    uint32_t seed = 0;
    double seconds = 0;  // game seconds to play
    std::string rows;    // the CSV file of minute rows, or empty
};

// A message when the policy is unknown or the rows cannot be written.
engine::Result<void> RunBot(const BotRunOptions& options, ScriptHost& host);

}  // namespace app
