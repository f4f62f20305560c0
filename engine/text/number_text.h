#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Number texts as the game has always written and read them, in the invariant format: "." as
// decimal point, "," between digit groups, "-" as negative sign, whatever the device's locale.

std::string IntegerText(std::int64_t v);  // plain digits, "-" first when negative

// General form: at most 7 (float) or 15 (double) significant digits, rounded half away from zero,
// trailing zeros dropped. The exponent form ("1E+07", "1.5E-05") is used when the decimal exponent
// after rounding is at least the digit count or below -4. NaN and infinities give "NaN",
// "Infinity" and "-Infinity"; negative zero gives "0".
std::string FloatText(float v);
std::string DoubleText(double v);

// "{0:n0}": the value rounded to an integer, half away from zero on its 15-significant-digit form,
// with "," between groups of three (digits past the fifteenth print as zeros). A value that rounds
// to zero gives "0", without sign.
std::string GroupedIntegerText(double v);
// "{0:#,###}": as above, but a value that rounds to zero gives the empty text.
std::string GroupedIntegerTextOrEmpty(double v);

// "00": at least two digits ("05", "-05", "123").
std::string TwoDigitText(std::int64_t v);

// Integer parse: optional blanks around, an optional sign, decimal digits; out of range fails.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

// Floating parse: optional blanks around, an optional sign, digits with optional "," separators in
// the integer part, an optional "." and fraction, an optional exponent. A value too large for the
// type fails; one too small for it reads as zero. "NaN", "Infinity" and "-Infinity" read as such.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
