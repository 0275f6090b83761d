// Parsing and printing of whole JSON documents.
// nlohmann's exceptions stop here; callers get a short message instead.
#include "engine/json/document.h"

#include <exception>

namespace engine::json {
namespace {

// nlohmann prefixes its messages with "[json.exception.parse_error.101] "; players and content
// authors only need what follows.
std::string StripExceptionTag(std::string_view text) {
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find("] ");
        if (close != std::string_view::npos) text.remove_prefix(close + 2);
    }
    return std::string(text);
}

}  // namespace

Result<Document> ParseDocument(std::string_view text) {
    if (auto refused = ValidateText(text)) return {std::nullopt, std::move(*refused)};
    try {
        return {Document::parse(text.begin(), text.end()), {}};
    } catch (const std::exception& e) {
        return {std::nullopt, StripExceptionTag(e.what())};
    }
}

std::string WriteDocument(const Document& document) {
    return document.dump(-1, ' ', false, Document::error_handler_t::replace);
}

}  // namespace engine::json
