// The headless run's script: any text is a list of steps or an error naming the step.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    app::ParseScript(text, 1.0f / 60);
    return 0;
}
