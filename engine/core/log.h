// Log lines go to standard error and to an in-memory list that tests and dumps read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

void Log(std::string_view text);

class LogBuffer {
  public:
    static const std::vector<std::string>& Lines();
    static void Clear();
    // Tests and the headless runner silence standard error; the list is always kept.
    static void SetEcho(bool echo);
};

}  // namespace engine
