/*
 * Writes the two opening lines of a recording, reads a whole recording back and tells whether it
 * fits a given build and content. Parsing eats a view of the text line by line: the magic line,
 * the JSON header, then events up to the end line or a last line without a newline. The first
 * fault stops it and comes back as the error text of the Result.
 */
#include "engine/replay/recording.h"

#include "engine/json/document.h"
#include "engine/replay/base64.h"

namespace engine {
namespace {

// Compared as a whole line, so a file with another number here is refused.
constexpr std::string_view kMagic = "brindlemoor-recording 1";

// The next line without its newline; `whole` is false for a last line with no newline.
std::string_view NextLine(std::string_view& text, bool& whole) {
    const std::size_t end = text.find('\n');
    whole = end != std::string_view::npos;
    const std::string_view line = text.substr(0, whole ? end : text.size());
    // After the last line this leaves `text` empty, which is what ends the event loop in
    // ParseRecording.
    text.remove_prefix(whole ? end + 1 : text.size());
    return line;
}

Result<RecordingHeader> ParseHeader(std::string_view line) {
    Result<json::Document> parsed = json::ParseDocument(line);
    if (!parsed) return {std::nullopt, "line 2: " + parsed.error};
    const json::Document& document = *parsed.value;
    if (!document.is_object()) return {std::nullopt, "line 2: not an object"};
    RecordingHeader header;
    const auto build = document.find("build");
    const auto content = document.find("content");
    const auto seed = document.find("seed");
    // The seed is compared at 64 bits before it is narrowed: 4294967296 is refused here, while the
    // cast below would turn it into 0.
    if (build == document.end() || !build->is_string() || content == document.end() ||
        !content->is_string() || seed == document.end() || !seed->is_number_unsigned() ||
        seed->get<uint64_t>() > UINT32_MAX)
        return {std::nullopt, "line 2: needs a build, a content hash and a seed"};
    header.build = build->get<std::string>();
    header.content = content->get<std::string>();
    header.seed = static_cast<uint32_t>(seed->get<uint64_t>());
    // Both members are optional; a missing one leaves its map empty.
    for (const char* member : {"settings", "files"}) {
        const auto found = document.find(member);
        if (found == document.end()) continue;
        if (!found->is_object())
            return {std::nullopt, std::string("line 2: ") + member + " is no object"};
        for (const auto& [name, value] : found->items()) {
            if (!value.is_string())
                return {std::nullopt,
                        std::string("line 2: ") + member + " " + name + " is no text"};
            // Settings leave the loop body here, so the name check and the base64 step below apply
            // to files alone.
            if (std::string_view(member) == "settings") {
                header.settings[name] = value.get<std::string>();
                continue;
            }
            // Only a plain file name: the files are written into a folder.
            if (name.empty() || name == "." || name == ".." ||
                name.find_first_of("/\\") != std::string::npos ||
                name.find('\0') != std::string::npos)
                return {std::nullopt, "line 2: file name '" + name + "' is not a plain name"};
            std::optional<std::string> bytes = base64::Decode(value.get<std::string>());
            if (!bytes) return {std::nullopt, "line 2: file " + name + " is not base64"};
            header.files[name] = std::move(*bytes);
        }
    }
    return {std::move(header), ""};
}

}  // namespace

std::string FormatRecordingHeader(const RecordingHeader& header) {
    json::Document document = json::Document::object();
    document["build"] = header.build;
    document["content"] = header.content;
    document["seed"] = header.seed;
    document["settings"] = json::Document::object();
    for (const auto& [name, value] : header.settings) document["settings"][name] = value;
    document["files"] = json::Document::object();
    for (const auto& [name, bytes] : header.files) document["files"][name] = base64::Encode(bytes);
    // The closing newline matters: events can follow directly, and ParseRecording refuses a header
    // line without it.
    return std::string(kMagic) + "\n" + json::WriteDocument(document) + "\n";
}

Result<Recording> ParseRecording(std::string_view text) {
    if (text.size() > kMaxRecordingBytes) return {std::nullopt, "larger than a recording can be"};
    bool whole = false;
    // The left side must run first, since NextLine sets `whole` for the test on the right.
    if (NextLine(text, whole) != kMagic || !whole)
        return {std::nullopt, "not a Brindlemoor recording (line 1)"};
    const std::string_view header_line = NextLine(text, whole);
    if (!whole) return {std::nullopt, "line 2: cut short"};
    Result<RecordingHeader> header = ParseHeader(header_line);
    if (!header) return {std::nullopt, header.error};
    Recording recording{std::move(*header.value), {}, false};
    for (std::size_t number = 3; !text.empty(); ++number) {
        const std::string_view line = NextLine(text, whole);
        // Dropped even if it would parse: "t 0.01" may be the start of "t 0.0166667". An "end"
        // without its newline goes the same way and leaves `complete` false.
        if (!whole) break;  // a last line cut off by a crash
        // kRecordingEnd carries its newline and NextLine has removed the line's, so the comparison
        // leaves that last character out.
        if (line == kRecordingEnd.substr(0, kRecordingEnd.size() - 1)) {
            if (!text.empty())
                return {std::nullopt, "line " + std::to_string(number) + ": lines after the end"};
            recording.complete = true;
            break;
        }
        const std::optional<SessionEvent> event = ParseEvent(line);
        // An empty line is no event either and fails here. The message quotes at most 40 bytes of
        // the line.
        if (!event)
            return {std::nullopt, "line " + std::to_string(number) + ": not an event: '" +
                                      std::string(line.substr(0, 40)) + "'"};
        recording.events.push_back(*event);
    }
    return {std::move(recording), ""};
}

std::string RecordingMismatch(const RecordingHeader& header, std::string_view build,
                              std::string_view content) {
    // Build is compared first, so when both differ only the build is reported.
    if (header.build != build)
        return "it was recorded by build " + header.build + ", and this is build " +
               std::string(build);
    if (header.content != content)
        return "it was recorded with other content (" + header.content + ") than this game's (" +
               std::string(content) + ")";
    return "";
}

}  // namespace engine
