// The JSON reader: any text is parsed or refused without a fault, and what it writes reads back
// to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/json/document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = engine::json::ParseDocument(text);
    if (!parsed) return 0;
    const std::string written = engine::json::WriteDocument(*parsed.value);
    const auto again = engine::json::ParseDocument(written);
    if (!again || engine::json::WriteDocument(*again.value) != written) std::abort();
    return 0;
}
