// JSON records: a struct lists its fields once, in order, and gets both a reader and a writer.
// Reading is by name and strict about types; writing is one line in declaration order.
#pragma once

#include <cmath>
#include <cstddef>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/document.h"

// A record declares
//     template <class V> void Fields(V& v) { v("id", id); v("value", value); }
// Field types: bool, integers, enums (as their integer value), float, double, std::string,
// records, std::vector and std::optional of any of these. A field may carry hints after it
// (`v("Coin", Coin, range)`) for a reader of the record's own; the reader and writer here pass
// them by.
//
// Reading: missing members keep the field's default, unknown members are ignored, a wrong type
// fails naming the field's path. An integer must be exactly integral and in range (3.0 is 3; 3.9
// and 2^32 for an int are errors). A float must be a number within float range.
// null is "nothing": an empty optional, and the one value for a float or double that JSON cannot
// hold (NaN or infinity are written as null and read back as NaN). Empty optionals are written.
namespace engine::json {

namespace detail {

struct FieldProbe {
    template <class F, class... Hints>
    void operator()(std::string_view, F&, const Hints&...) {}
};

template <class T>
concept Record = requires(T& t, FieldProbe& probe) {
    t.Fields(probe);
};

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

template <class>
inline constexpr bool kUnsupported = false;

// The double whose shortest text is the float's shortest text, so a double-based document
// prints 0.1f as 0.1 and reads it back to the same float (or the exact value when it would not).
double ShortestDouble(float value);

// Carries the path of the value being read ("abilities[2].value") for the error message.
class Reader {
  public:
    bool Fail(std::string_view reason);
    void Enter(std::string_view name);
    void EnterIndex(std::size_t index);
    std::size_t Mark() const { return path_.size(); }
    void Leave(std::size_t mark) { path_.resize(mark); }
    std::string TakeError() { return std::move(error_); }

  private:
    std::string path_;
    std::string error_;
};

bool ReadSignedInteger(const Document& j, long long min, long long max, long long& out, Reader& r);
bool ReadUnsignedInteger(const Document& j, unsigned long long max, unsigned long long& out,
                         Reader& r);
bool ReadNumber(const Document& j, double& out, Reader& r);
bool ReadNumber(const Document& j, float& out, Reader& r);

template <class T>
bool Read(const Document& j, T& out, Reader& r);

struct FieldReader {
    const Document& object;
    Reader& reader;
    bool ok = true;

    template <class F, class... Hints>
    void operator()(std::string_view name, F& field, const Hints&...) {
        if (!ok) return;
        const auto it = object.find(name);
        if (it == object.end()) return;
        const std::size_t mark = reader.Mark();
        reader.Enter(name);
        ok = Read(*it, field, reader);
        reader.Leave(mark);
    }
};

template <class T>
bool Read(const Document& j, T& out, Reader& r) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return r.Fail("expected true or false");
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!Read(j, raw, r)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        long long value = 0;
        using Limits = std::numeric_limits<T>;
        if (!ReadSignedInteger(j, Limits::min(), Limits::max(), value, r)) return false;
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        unsigned long long value = 0;
        if (!ReadUnsignedInteger(j, std::numeric_limits<T>::max(), value, r)) return false;
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return ReadNumber(j, out, r);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return r.Fail("expected a string");
        out = j.get_ref<const std::string&>();
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type value{};
        if (!Read(j, value, r)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return r.Fail("expected an array");
        out.clear();
        out.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename T::value_type element{};
            const std::size_t mark = r.Mark();
            r.EnterIndex(i);
            if (!Read(j[i], element, r)) return false;
            r.Leave(mark);
            out.push_back(std::move(element));
        }
        return true;
    } else if constexpr (Record<T>) {
        if (!j.is_object()) return r.Fail("expected an object");
        FieldReader fields{j, r};
        out.Fields(fields);
        return fields.ok;
    } else {
        static_assert(kUnsupported<T>, "not a JSON record field type");
    }
}

template <class T>
Document ToDocument(const T& value);

struct FieldWriter {
    Document& object;

    template <class F, class... Hints>
    void operator()(std::string_view name, const F& field, const Hints&...) {
        object[std::string(name)] = ToDocument(field);
    }
};

template <class T>
Document ToDocument(const T& value) {
    if constexpr (std::is_integral_v<T>) {
        return Document(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Document(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return std::isfinite(value) ? Document(ShortestDouble(value)) : Document(nullptr);
    } else if constexpr (std::is_same_v<T, double>) {
        return std::isfinite(value) ? Document(value) : Document(nullptr);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Document(value);
    } else if constexpr (IsOptional<T>::value) {
        return value ? ToDocument(*value) : Document(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Document array = Document::array();
        for (const typename T::value_type& element : value) array.push_back(ToDocument(element));
        return array;
    } else if constexpr (Record<T>) {
        Document object = Document::object();
        FieldWriter fields{object};
        // Fields is declared once for both directions; the writer only reads through it.
        const_cast<T&>(value).Fields(fields);
        return object;
    } else {
        static_assert(kUnsupported<T>, "not a JSON record field type");
    }
}

}  // namespace detail

template <class T>
Result<T> FromJson(const Document& document) {
    try {
        T value{};
        detail::Reader reader;
        if (!detail::Read(document, value, reader)) return {std::nullopt, reader.TakeError()};
        return {std::move(value), {}};
    } catch (const std::exception& e) {
        return {std::nullopt, e.what()};
    }
}

template <class T>
Document ToJson(const T& value) {
    return detail::ToDocument(value);
}

template <class T>
Result<T> Parse(std::string_view text) {
    const Result<Document> document = ParseDocument(text);
    if (!document) return {std::nullopt, document.error};
    return FromJson<T>(*document.value);
}

template <class T>
Result<std::vector<T>> ParseArray(std::string_view text) {
    const Result<Document> parsed = ParseDocument(text);
    if (!parsed) return {std::nullopt, parsed.error};
    const Document& document = *parsed.value;
    if (!document.is_array()) return {std::nullopt, "expected an array"};
    std::vector<T> values;
    values.reserve(document.size());
    for (std::size_t i = 0; i < document.size(); ++i) {
        Result<T> element = FromJson<T>(document[i]);
        if (!element) return {std::nullopt, "element " + std::to_string(i) + ": " + element.error};
        values.push_back(std::move(*element.value));
    }
    return {std::move(values), {}};
}

template <class T>
std::string Write(const T& value) {
    return WriteDocument(ToJson(value));
}

template <class T>
std::string WriteArray(const std::vector<T>& values) {
    return WriteDocument(ToJson(values));
}

}  // namespace engine::json
