/*
 * Takes the second number of Linux's /proc/self/statm, a count of resident pages, and multiplies
 * it by the page size.
 */
#include "engine/platform/resident_memory.h"

#include <unistd.h>

#include <fstream>

namespace engine {

int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t pages_total = 0, pages_resident = 0;
    if (!(statm >> pages_total >> pages_resident)) return -1;
    return pages_resident * ::sysconf(_SC_PAGESIZE);
}

}  // namespace engine
