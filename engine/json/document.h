// A parsed JSON text: nlohmann's value with members kept in the order they were written.
// Parsing runs the text guards first and never throws; writing gives one line without spaces.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/json/validate.h"

namespace engine::json {

using Document = nlohmann::ordered_json;

// False with `error` filled when the text is refused by the guards or is not JSON.
bool ParseDocument(std::string_view text, Document& out, std::string& error);
// Invalid UTF-8 inside strings is written as U+FFFD instead of throwing.
std::string WriteDocument(const Document& document);

}  // namespace engine::json
