/*
 * Keeps up to 10000 recent lines in memory and optionally echoes each to standard error.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {

std::vector<std::string> lines;
bool echo = true;
constexpr size_t kMaxLines = 10000;

}  // namespace

void Log(std::string_view text) {
    if (echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    // At 10000 lines the oldest 5000 go at once, then this one joins.
    if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 2);
    lines.emplace_back(text);
}

const std::vector<std::string>& LogBuffer::Lines() {
    return lines;
}
void LogBuffer::Clear() {
    lines.clear();
}
void LogBuffer::SetEcho(bool on) {
    echo = on;
}

}  // namespace engine
