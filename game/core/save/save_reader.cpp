// The save's reader: a visitor over UserData's field list that fits each value it finds.
#include "game/core/save/save_reader.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <type_traits>

#include "engine/json/document.h"
#include "engine/json/record.h"

namespace {

using engine::json::Document;
using Notes = std::vector<std::string>;

// The record machinery's own type tests, so both readers take the same field types.
using engine::json::detail::IsOptional;
using engine::json::detail::IsVector;

// What a field of type T holds, for the log line.
template <class T>
constexpr const char* KindOf() {
    if constexpr (std::is_same_v<T, bool>) {
        return "true or false";
    } else if constexpr (std::is_integral_v<T>) {
        return "a whole number";
    } else if constexpr (std::is_floating_point_v<T>) {
        return "a number";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "a string";
    } else if constexpr (IsVector<T>::value) {
        return "a list";
    } else if constexpr (IsOptional<T>::value) {
        return KindOf<typename T::value_type>();
    } else {
        return "an object";
    }
}

// What a value is, for the log line.
std::string KindOf(const Document& j) {
    switch (j.type()) {
        case Document::value_t::null:
            return "null";
        case Document::value_t::boolean:
            return "true or false";
        case Document::value_t::string:
            return "a string";
        case Document::value_t::array:
            return "a list";
        case Document::value_t::object:
            return "an object";
        default:
            return "a number";
    }
}

SaveRange RangeOf() {
    return {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()};
}
SaveRange RangeOf(const SaveRange& range) {
    return range;
}

// A whole number of type I within `range`; false when the value is no number.
template <class I>
bool FitWhole(const Document& j, I& out, SaveRange range, const std::string& path, Notes& notes) {
    static_assert(std::numeric_limits<I>::max() <= std::numeric_limits<int64_t>::max());
    const int64_t low = std::max<int64_t>(range.min, std::numeric_limits<I>::min());
    const int64_t high = std::min<int64_t>(range.max, std::numeric_limits<I>::max());
    int64_t value = 0;
    bool exact = true;
    if (j.is_number_unsigned()) {
        const uint64_t read = j.get<uint64_t>();
        exact = read <= static_cast<uint64_t>(high) && static_cast<int64_t>(read) >= low;
        value =
            read > static_cast<uint64_t>(high) ? high : std::max(low, static_cast<int64_t>(read));
    } else if (j.is_number_integer()) {
        const int64_t read = j.get<int64_t>();
        value = std::clamp(read, low, high);
        exact = value == read;
    } else if (j.is_number_float()) {
        const double read = j.get<double>();
        const double whole = std::trunc(read);
        value = whole <= static_cast<double>(low)    ? low
                : whole >= static_cast<double>(high) ? high
                                                     : static_cast<int64_t>(whole);
        exact = static_cast<double>(value) == read;
    } else {
        return false;
    }
    out = static_cast<I>(value);
    if (!exact)
        notes.push_back("save: " + path + " " + j.dump() + " read as " + std::to_string(value));
    return true;
}

// A float or double; null is the one value JSON cannot hold, as the writer writes it.
template <class F>
bool FitNumber(const Document& j, F& out, const std::string& path, Notes& notes) {
    if (j.is_null()) {
        out = std::numeric_limits<F>::quiet_NaN();
        return true;
    }
    if (!j.is_number()) return false;
    const double read = j.get<double>();
    const double top = std::numeric_limits<F>::max();
    out = static_cast<F>(std::clamp(read, -top, top));
    if (std::fabs(read) > top) {
        notes.push_back("save: " + path + " " + j.dump() + " read as " + std::to_string(out));
    }
    return true;
}

// Reads the value into `out`, fitted; false, with `out` as it was, when it is of the wrong kind.
template <class T, class... Hints>
bool Fit(const Document& j, T& out, const std::string& path, Notes& notes, const Hints&... hints);

struct FieldFitter {
    const Document& object;
    const std::string& prefix;  // the record's own path, empty at the top
    Notes& notes;

    template <class F, class... Hints>
    void operator()(std::string_view name, F& field, const Hints&... hints) {
        const auto it = object.find(name);
        if (it == object.end()) return;
        const std::string path =
            prefix.empty() ? std::string(name) : prefix + "." + std::string(name);
        if (!Fit(*it, field, path, notes, hints...)) {
            notes.push_back("save: " + path + " is " + KindOf(*it) + ", not " + KindOf<F>() +
                            "; read as " + engine::json::Write(field));
        }
    }
};

template <class T, class... Hints>
bool Fit(const Document& j, T& out, const std::string& path, Notes& notes, const Hints&... hints) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return FitWhole(j, out, RangeOf(hints...), path, notes);
    } else if constexpr (std::is_floating_point_v<T>) {
        return FitNumber(j, out, path, notes);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return false;
        out = j.get_ref<const std::string&>();
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type value{};
        if (!Fit(j, value, path, notes, hints...)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return false;
        T elements;
        elements.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            const std::string at = path + "[" + std::to_string(i) + "]";
            typename T::value_type element{};
            if (Fit(j[i], element, at, notes, hints...)) {
                elements.push_back(std::move(element));
            } else {
                notes.push_back("save: " + at + " is " + KindOf(j[i]) + ", not " +
                                KindOf<typename T::value_type>() + "; left out");
            }
        }
        out = std::move(elements);
        return true;
    } else if constexpr (engine::json::detail::Record<T>) {
        if (!j.is_object()) return false;
        FieldFitter fields{j, path, notes};
        out.Fields(fields);
        return true;
    } else {
        static_assert(engine::json::detail::kUnsupported<T>, "not a save field type");
    }
}

struct KeyList {
    std::vector<std::string_view> keys;

    template <class F, class... Hints>
    void operator()(std::string_view name, F&, const Hints&...) {
        keys.push_back(name);
    }
};

bool IsSaveKey(std::string_view key) {
    // An immutable cache: the field list is the program's own.
    static const std::vector<std::string_view> keys = [] {
        UserData probe;
        KeyList list;
        probe.Fields(list);
        return std::move(list.keys);
    }();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The text's object with its known keys only, and nothing deeper than a document may be; none
// when the text is no JSON object. The parser walks nesting without recursion, and what it
// passes by is never built, so an unknown key costs no memory and a deep one no stack.
std::optional<Document> ParseSaveObject(std::string_view text) {
    if (text.size() > engine::json::kMaxTextBytes) return std::nullopt;
    const auto keep = [](int depth, Document::parse_event_t event, Document& parsed) {
        using Event = Document::parse_event_t;
        switch (event) {
            case Event::key:
                return depth > 1 || IsSaveKey(parsed.get_ref<const std::string&>());
            case Event::object_start:
                return depth < engine::json::kMaxDepth;
            case Event::array_start:
                return depth > 0 && depth < engine::json::kMaxDepth;
            default:
                return true;
        }
    };
    try {
        Document document = Document::parse(text.begin(), text.end(), keep,
                                            /*allow_exceptions=*/false);
        if (!document.is_object()) return std::nullopt;
        return document;
    } catch (const std::exception&) {
        return std::nullopt;  // out of memory: no save rather than a crash
    }
}

}  // namespace

SaveReading ReadSave(std::string_view text) {
    SaveReading reading;
    const std::optional<Document> object = ParseSaveObject(text);
    if (!object) return reading;
    reading.save_keys = object->size();  // the parse kept the save's keys only
    UserData progress;
    Fit(*object, progress, "", reading.fitted);
    reading.progress = std::move(progress);
    return reading;
}
