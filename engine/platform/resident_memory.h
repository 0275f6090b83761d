// How much memory the process holds, for the long-run checks and benchmarks.
#pragma once

#include <cstdint>

namespace engine {

// The process's resident memory in bytes, or -1 when the system does not say.
int64_t ResidentBytes();

}  // namespace engine
