// A parsed JSON text: nlohmann's value with members kept in the order they were written.
// Parsing runs the text guards first and never throws; writing gives one line without spaces.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/result.h"
#include "engine/json/validate.h"

namespace engine::json {

using Document = nlohmann::ordered_json;
using engine::Result;

// Fails when the text is refused by the guards or is not JSON.
Result<Document> ParseDocument(std::string_view text);
// Invalid UTF-8 inside strings is written as U+FFFD instead of throwing.
std::string WriteDocument(const Document& document);

}  // namespace engine::json
