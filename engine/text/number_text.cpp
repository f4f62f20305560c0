#include "engine/text/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <system_error>

#include "engine/text/blanks.h"

namespace engine {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// A magnitude as decimal digits: value = d1.d2d3... x 10^exponent. No leading or trailing zeros;
// empty digits stand for zero.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Adds one to a digit string; returns true when it carried out of the first digit (all nines).
bool Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

// |v| rounded to `precision` significant digits, half away from zero on its exact binary value.
Decimal RoundToSignificant(double v, int precision) {
    Decimal d;
    v = std::fabs(v);
    if (v == 0 || !std::isfinite(v)) return d;

    // The digit after the kept ones decides the rounding. A correctly rounded print with spare
    // digits shows it exactly unless a carry from further down reached it, which leaves only zeros
    // behind it; then print the exact expansion (a double has at most 767 significant digits).
    int exponent = 0;
    // The digits are gathered in place on the stack: a heap text for them was one allocation per
    // number shown or stored.
    char buf[820];  // count digits, the point and an exponent of up to "e-324"
    auto digitsOf = [&](int count) {
        auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, count - 1).ptr;
        char* kept = buf;
        const char* p = buf;
        for (; p != end && *p != 'e'; ++p)
            if (*p != '.') *kept++ = *p;
        std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
        return std::string_view(buf, static_cast<std::size_t>(kept - buf));
    };
    constexpr int kSpare = 20;
    std::string_view all = digitsOf(precision + kSpare);
    // A whole number below 10^(precision + spare) has no more digits than were printed, so the
    // print is exact and no carry can have reached the deciding digit: balances, mostly.
    const bool exact = v == std::trunc(v) && exponent < precision + kSpare;
    if (!exact && all.find_first_not_of('0', precision + 1) == std::string_view::npos) all = digitsOf(800);

    d.digits.assign(all.substr(0, precision));
    // A carry out of the first digit leaves only zeros: the rounded value is 1 then zeros, one
    // decade up.
    if (all[precision] >= '5' && Increment(d.digits)) {
        d.digits.front() = '1';
        ++exponent;
    }
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    d.exponent = exponent;
    return d;
}

std::string SpecialText(double v) {
    if (std::isnan(v)) return "NaN";
    return v > 0 ? "Infinity" : "-Infinity";
}

std::string GeneralText(double v, int precision) {
    if (!std::isfinite(v)) return SpecialText(v);
    Decimal d = RoundToSignificant(v, precision);
    if (d.digits.empty()) return "0";
    const std::string& g = d.digits;
    const int e = d.exponent;
    std::string out = v < 0 ? "-" : "";
    if (e >= precision || e < -4) {
        out += g[0];
        if (g.size() > 1) out.append(".").append(g, 1);
        out += e < 0 ? "E-" : "E+";
        if (std::abs(e) < 10) out += '0';
        out += std::to_string(std::abs(e));
    } else if (e < 0) {
        out.append("0.").append(-e - 1, '0').append(g);
    } else if (g.size() <= static_cast<size_t>(e) + 1) {
        out.append(g).append(e + 1 - g.size(), '0');
    } else {
        out.append(g, 0, e + 1).append(".").append(g, e + 1);
    }
    return out;
}

// The integer digits of |v| rounded half away from zero after the 15-digit rounding; empty for 0.
std::string RoundedIntegerDigits(double v) {
    Decimal d = RoundToSignificant(v, kDoubleDigits);
    if (d.digits.empty() || d.exponent < -1) return "";
    const size_t length = d.exponent + 1;  // 0 when the first digit is the tenths
    std::string digits = d.digits.substr(0, length);
    if (digits.size() < length) {
        digits.append(length - digits.size(), '0');
    } else if (d.digits.size() > length && d.digits[length] >= '5') {
        if (Increment(digits)) digits.insert(digits.begin(), '1');
    }
    return digits;
}

std::string GroupedText(double v, bool emptyForZero) {
    if (!std::isfinite(v)) return SpecialText(v);
    std::string digits = RoundedIntegerDigits(v);
    if (digits.empty()) return emptyForZero ? "" : "0";
    std::string out = v < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    using U = std::make_unsigned_t<T>;
    const U limit = static_cast<U>(std::numeric_limits<T>::max()) + (negative ? 1 : 0);
    U value = 0;
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        U digit = static_cast<U>(c - '0');
        if (value > (limit - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return static_cast<T>(negative ? U(0) - value : value);  // modular: -2^63 comes out exact
}

template <class T>
std::optional<T> ParseFloating(std::string_view text) {
    text = TrimBlanks(text);
    if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<T>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<T>::infinity();

    // Rebuilt without separators for from_chars, which reads the invariant form only.
    std::string clean;
    size_t i = 0;
    auto at = [&](size_t k) { return k < text.size() ? text[k] : '\0'; };
    if (at(i) == '+' || at(i) == '-') {
        if (at(i) == '-') clean += '-';
        ++i;
    }
    // Power of ten of the first significant digit, to tell an underflow from an overflow.
    std::int64_t leadExponent = 0;
    bool seenNonZero = false;
    size_t integerDigits = 0;
    for (; IsDigit(at(i)) || (at(i) == ',' && integerDigits > 0); ++i) {
        if (at(i) == ',') continue;
        clean += at(i);
        ++integerDigits;
        if (seenNonZero || at(i) != '0') {
            if (seenNonZero) ++leadExponent;
            seenNonZero = true;
        }
    }
    size_t mantissaDigits = integerDigits;
    if (at(i) == '.') {
        clean += '.';
        for (++i; IsDigit(at(i)); ++i) {
            clean += at(i);
            ++mantissaDigits;
            if (!seenNonZero) {
                --leadExponent;
                seenNonZero = at(i) != '0';
            }
        }
    }
    if (mantissaDigits == 0) return std::nullopt;
    std::int64_t exponent = 0;
    if (at(i) == 'e' || at(i) == 'E') {
        clean += 'e';
        ++i;
        bool negativeExponent = at(i) == '-';
        if (at(i) == '+' || at(i) == '-') clean += at(i++);
        if (!IsDigit(at(i))) return std::nullopt;
        constexpr std::int64_t kExponentCap = 1'000'000'000'000;  // far past any double
        for (; IsDigit(at(i)); ++i) {
            clean += at(i);
            exponent = std::min(exponent * 10 + (at(i) - '0'), kExponentCap);
        }
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;

    T value{};
    auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (end != clean.data() + clean.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Too small for the type reads as zero (of the text's sign); too large fails.
        if (leadExponent + exponent >= 0) return std::nullopt;
        return clean[0] == '-' ? -T(0) : T(0);
    }
    if (error != std::errc{}) return std::nullopt;
    return value;
}

}  // namespace

std::string IntegerText(std::int64_t v) {
    return std::to_string(v);
}

std::string FloatText(float v) {
    return GeneralText(v, kFloatDigits);
}
std::string DoubleText(double v) {
    return GeneralText(v, kDoubleDigits);
}

std::string GroupedIntegerText(double v) {
    return GroupedText(v, false);
}
std::string GroupedIntegerTextOrEmpty(double v) {
    return GroupedText(v, true);
}

std::string TwoDigitText(std::int64_t v) {
    std::string out = v < 0 ? "-" : "";
    // The magnitude in unsigned arithmetic, so the most negative value has one too.
    std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    if (magnitude < 10) out += '0';
    return out + std::to_string(magnitude);
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseFloating<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseFloating<double>(text);
}

}  // namespace engine
