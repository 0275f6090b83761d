// `run --check-invariants`: what must hold at every game minute of a run, checked at the first
// frame from that minute on at which no inventory move is under way (a move still under way a
// minute later is a violation itself). The checks are the game folders' own; this only times
// them and watches the process's memory.
#pragma once

#include <cstdint>
#include <string>

namespace app {

class InvariantWatch {
  public:
    // After the first game hour the resident memory may grow by at most this much over what
    // it was then: a run that keeps its lists bounded stays well inside it.
    static constexpr int64_t kMemoryGrowthAllowed = 16 * 1024 * 1024;

    // Empty while all holds; else the first violation, with the game second it was seen at.
    std::string AfterFrame(double game_seconds);

  private:
    double next_check_ = 60;
    int64_t memory_after_first_hour_ = -1;
};

}  // namespace app
