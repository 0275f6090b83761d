// The non-template half of JSON records: number checks and error text.
// Error messages name the field path so a broken content file points at its own mistake.
#include "engine/json/record.h"

#include "engine/compat/charconv.h"

namespace engine::json::detail {

double ShortestDouble(float value) {
    char buffer[32];
    const auto written = compat::to_chars(buffer, buffer + sizeof buffer, value);
    double result = value;
    compat::from_chars(buffer, written.ptr, result);
    // Reading goes text -> double -> float; for a rare few floats (7.038531e-26) that double
    // rounding lands on a neighbour, and the exact value, printed longer, is the safe choice.
    if (static_cast<float>(result) != value) return value;
    return result;
}

bool Reader::Fail(std::string_view reason) {
    if (path_.empty()) {
        error_ = reason;
    } else {
        error_ = "field '" + path_ + "': ";
        error_ += reason;
    }
    return false;
}

void Reader::Enter(std::string_view name) {
    if (!path_.empty()) path_ += '.';
    path_ += name;
}

void Reader::EnterIndex(std::size_t index) {
    path_ += '[';
    path_ += std::to_string(index);
    path_ += ']';
}

bool ReadSignedInteger(const Document& j, long long min, long long max, long long& out, Reader& r) {
    if (j.is_number_unsigned()) {
        const auto value = j.get<unsigned long long>();
        if (value > static_cast<unsigned long long>(max)) return r.Fail("integer out of range");
        out = static_cast<long long>(value);
    } else if (j.is_number_integer()) {
        out = j.get<long long>();
        if (out < min || out > max) return r.Fail("integer out of range");
    } else if (j.is_number_float()) {
        const double value = j.get<double>();
        if (value != std::trunc(value)) return r.Fail("expected an integer");
        // min is -2^n exactly; max + 1 is 2^n, which a double also holds exactly.
        if (value < static_cast<double>(min) || value >= -static_cast<double>(min)) {
            return r.Fail("integer out of range");
        }
        out = static_cast<long long>(value);
    } else {
        return r.Fail("expected an integer");
    }
    return true;
}

bool ReadUnsignedInteger(const Document& j, unsigned long long max, unsigned long long& out,
                         Reader& r) {
    if (j.is_number_unsigned()) {
        out = j.get<unsigned long long>();
    } else if (j.is_number_integer()) {
        return r.Fail("integer out of range");  // nlohmann keeps only negatives as signed
    } else if (j.is_number_float()) {
        const double value = j.get<double>();
        if (value != std::trunc(value)) return r.Fail("expected an integer");
        // max is 2^n - 1, so max / 2 + 1 is 2^(n-1) and doubling it gives 2^n without overflow.
        const double limit = 2.0 * static_cast<double>(max / 2 + 1);
        if (value < 0 || value >= limit) return r.Fail("integer out of range");
        out = static_cast<unsigned long long>(value);
    } else {
        return r.Fail("expected an integer");
    }
    if (out > max) return r.Fail("integer out of range");
    return true;
}

bool ReadNumber(const Document& j, double& out, Reader& r) {
    if (j.is_null()) {
        out = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (!j.is_number()) return r.Fail("expected a number");
    out = j.get<double>();
    return true;
}

bool ReadNumber(const Document& j, float& out, Reader& r) {
    double value = 0;
    if (!ReadNumber(j, value, r)) return false;
    // From the midpoint between the largest float and 2^128 on, a number rounds to infinity.
    static const double overflow = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    if (std::fabs(value) >= overflow) return r.Fail("number out of range for a float");
    out = static_cast<float>(value);
    return true;
}

}  // namespace engine::json::detail
