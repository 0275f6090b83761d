// Reader of the pixel art text grid. It checks as it reads, so the first fault found
// is reported with its file and line and nothing half-built escapes.
#include "engine/render/pixel_art.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace engine {
namespace {

// Lines are split at '\n' alone, so '\r' counts as a blank and files with Windows line ends read
// the same.
constexpr std::string_view kSpaces = " \t\r";
constexpr std::string_view kDefaultFrame = "default";

std::string_view Trim(std::string_view s) {
    const size_t begin = s.find_first_not_of(kSpaces);
    // A blank line has no first character to start from, and substr would throw if given npos.
    if (begin == std::string_view::npos) return {};
    return s.substr(begin, s.find_last_not_of(kSpaces) - begin + 1);
}

// "frame walk_0" -> "walk_0" when `line` is that keyword followed by its argument.
bool ReadKeyword(std::string_view line, std::string_view keyword, std::string_view& argument) {
    if (!line.starts_with(keyword)) return false;
    const std::string_view rest = line.substr(keyword.size());
    // The keyword has to end at a blank or at the end of the line, so "frames" is not read as
    // "frame" with the argument "s". A bare "frame" does match, with an empty argument that the
    // caller turns down.
    if (!rest.empty() && kSpaces.find(rest[0]) == std::string_view::npos) return false;
    argument = Trim(rest);
    return true;
}

bool IsSymbol(char c) {
    // '#' opens a comment line and '=' splits a palette entry, so neither can be a symbol. Bytes
    // from 128 up fail whether char is signed (negative, so below ' ') or unsigned (over 127).
    return c > ' ' && c < 127 && c != '#' && c != '=';
}

std::string Quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}

// Reads the text in one pass, with at most one frame open at a time. Rows gather in frame_, and
// CloseFrame checks them and moves them into art_. A non-empty error_ ends the reading loop.
// Palette entries must come before the rows that use them, since a symbol is looked up as its row
// is read. An instance serves for one Parse, which moves art_ out.
class Parser {
  public:
    explicit Parser(std::string_view file_name) : file_name_(file_name) {}

    PixelArtResult Parse(std::string_view text) {
        size_t start = 0;
        while (start < text.size() && error_.empty()) {
            size_t end = text.find('\n', start);
            // The last line may lack a '\n'; start then passes text.size() and the loop ends.
            if (end == std::string_view::npos) end = text.size();
            ++line_number_;
            ReadLine(Trim(text.substr(start, end - start)));
            start = end + 1;
        }
        // Other frames are closed by the next "frame" line, but the last one has none after it.
        if (error_.empty()) CloseFrame();
        if (error_.empty() && art_.frames.empty()) Fail(std::max(line_number_, 1), "no pixel rows");
        if (!error_.empty()) return {std::nullopt, error_};
        return {std::move(art_), {}};
    }

  private:
    struct OpenFrame {
        std::string name;
        int line = 0;
        int rows = 0;
        std::vector<uint32_t> pixels;
    };

    void Fail(int line, const std::string& message) {
        error_ = std::string(file_name_) + ":" + std::to_string(line) + ": " + message;
    }

    void ReadLine(std::string_view line) {
        std::string_view argument;
        if (line.empty() || line[0] == '#') return;
        if (ReadKeyword(line, "frame", argument)) return StartFrame(argument);
        if (ReadKeyword(line, "pixels_per_unit", argument)) return ReadPixelsPerUnit(argument);
        // "a = ff0000" is a palette entry because the first thing after its first character is
        // '='. No valid pixel row can look like this, as '=' is never a symbol.
        if (line.size() > 1 && Trim(line.substr(1)).starts_with('=')) return ReadPaletteEntry(line);
        ReadRow(line);
    }

    void StartFrame(std::string_view name) {
        if (name.empty() || name.find_first_of(kSpaces) != std::string_view::npos) {
            return Fail(line_number_, "bad frame name " + Quoted(name));
        }
        // Closing comes before the search for duplicates, so the frame just finished is in
        // art_.frames and its name is compared too.
        CloseFrame();
        for (const auto& [existing, image] : art_.frames) {
            if (existing == name) {
                return Fail(line_number_, "frame " + Quoted(name) + " defined twice");
            }
        }
        frame_ = OpenFrame{std::string(name), line_number_, 0, {}};
    }

    void ReadPixelsPerUnit(std::string_view value) {
        int number = 0;
        const auto [end, status] =
            std::from_chars(value.data(), value.data() + value.size(), number);
        // from_chars stops quietly at the first character it can't use, so comparing end is what
        // rejects "16px".
        if (status != std::errc{} || end != value.data() + value.size() || number < 1 ||
            number > Bitmap::kMaxSide) {
            return Fail(line_number_, "bad pixels_per_unit " + Quoted(value));
        }
        art_.pixels_per_unit = number;
    }

    void ReadPaletteEntry(std::string_view line) {
        const char symbol = line[0];
        // The search starts at 1 to step over the symbol itself; ReadLine has already made sure
        // that an '=' follows.
        const std::string_view value = Trim(line.substr(line.find('=', 1) + 1));
        bool ok = IsSymbol(symbol);
        Color32 color{0, 0, 0, 0};
        if (ok && value != "transparent") color = Color::FromHex(value, &ok).ToBytes();
        if (!ok) return Fail(line_number_, "bad palette entry " + Quoted(line));
        // The entry is optional so that a symbol set to "transparent" still differs from one never
        // defined.
        auto& entry = palette_[static_cast<unsigned char>(symbol)];
        if (entry) return Fail(line_number_, "colour " + Quoted({&symbol, 1}) + " defined twice");
        entry = PackPixel(color);
    }

    void ReadRow(std::string_view row) {
        // Rows ahead of any "frame" line open the default frame, so a later "frame default" is
        // reported as a duplicate.
        if (!frame_) frame_ = OpenFrame{std::string(kDefaultFrame), line_number_, 0, {}};
        const int row_index = ++frame_->rows;
        // Tested before the cast below, so the column count is known to fit an int.
        if (row.size() > Bitmap::kMaxSide || row_index > Bitmap::kMaxSide) {
            return Fail(line_number_,
                        "larger than " + std::to_string(Bitmap::kMaxSide) + " pixels");
        }
        const int columns = static_cast<int>(row.size());
        // Zero means no row has been read yet. ReadLine drops blank lines, so a real row is never
        // zero wide.
        if (width_ == 0) width_ = columns;
        if (columns != width_) {
            return Fail(line_number_, "row " + std::to_string(row_index) + " has " +
                                          std::to_string(columns) + " columns, expected " +
                                          std::to_string(width_));
        }
        for (size_t column = 0; column < row.size(); ++column) {
            // A row can hold any byte, and without the cast a negative char would index outside
            // the table.
            const auto& entry = palette_[static_cast<unsigned char>(row[column])];
            if (!entry) {
                return Fail(line_number_, "unknown colour " + Quoted(row.substr(column, 1)) +
                                              " in column " + std::to_string(column + 1));
            }
            frame_->pixels.push_back(*entry);
        }
    }

    // Does nothing when no frame is open, as at the first "frame" line. Its errors name the line
    // that opened the frame, not the one being read.
    void CloseFrame() {
        if (!frame_) return;
        OpenFrame frame = std::move(*frame_);
        // Moving out of an optional leaves it engaged, so it has to be reset by hand.
        frame_.reset();
        if (frame.rows == 0) {
            return Fail(frame.line, "frame " + Quoted(frame.name) + " has no rows");
        }
        if (height_ == 0) height_ = frame.rows;
        if (frame.rows != height_) {
            return Fail(frame.line, "frame " + Quoted(frame.name) + " has " +
                                        std::to_string(frame.rows) + " rows, expected " +
                                        std::to_string(height_));
        }
        Bitmap image(width_, height_);
        // The sizes agree: each row added width_ pixels, left to right, and the row count was just
        // checked against height_.
        image.rgba = std::move(frame.pixels);
        art_.frames.emplace_back(std::move(frame.name), std::move(image));
    }

    std::string_view file_name_;
    int line_number_ = 0;
    std::string error_;
    std::array<std::optional<uint32_t>, 256> palette_{};
    std::optional<OpenFrame> frame_;
    int width_ = 0;  // every frame of a file has the size of the first one
    int height_ = 0;
    PixelArt art_;
};

}  // namespace

// The pointer leads into `frames`, so it holds only while that vector and its PixelArt stay
// unchanged.
const Bitmap* PixelArt::Frame(std::string_view name) const {
    for (const auto& [frame_name, image] : frames) {
        if (frame_name == name) return &image;
    }
    return nullptr;
}

PixelArtResult ParsePixelArt(std::string_view text, std::string_view file_name) {
    return Parser(file_name).Parse(text);
}

Bitmap ScaleNearest(const Bitmap& image, int factor) {
    // The 1 keeps an empty image from causing a division by zero below.
    const int largest_side = std::max({image.width, image.height, 1});
    // A factor too large for Bitmap::kMaxSide is lowered without notice. The division rounds down,
    // so the longest side stays within the limit.
    factor = std::clamp(factor, 1, Bitmap::kMaxSide / largest_side);
    Bitmap scaled(image.width * factor, image.height * factor);
    for (int y = 0; y < scaled.height; ++y) {
        // Integer division picks the source pixel: with factor 3, columns 0 to 2 read column 0 and
        // columns 3 to 5 read column 1.
        for (int x = 0; x < scaled.width; ++x) scaled.At(x, y) = image.At(x / factor, y / factor);
    }
    return scaled;
}

}  // namespace engine
