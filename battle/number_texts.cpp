/*
 * Shortens large doubles for display: fDoubleToStringNumber picks the leading digits and appends
 * the letters DigitCountCode gives for the digit count, while GetThousandCommaText writes the
 * whole number.
 */
#include "battle/number_texts.h"

#include <cmath>
#include <string_view>

#include "engine/text/number_text.h"

namespace battle {

std::string DigitCountCode(int digits) {
    if (digits < 5 || digits > 316) return {};
    int n = digits - 4;
    std::string code;
    while (n > 0) {
        // The letters have no zero, so 1 is taken off before each division: 31 digits give n = 27,
        // then 'A' with n = 1 left, then 'A' again, hence "AA".
        int r = (n - 1) % 26;
        code.insert(code.begin(), static_cast<char>('A' + r));
        n = (n - 1) / 26;
    }
    return code;
}

std::string fDoubleToStringNumber(double dNumber) {
    // Infinity and NaN leave here, because the steps below would treat their text as digits.
    if (!std::isfinite(dNumber)) return engine::DoubleText(dNumber);
    const std::string text = engine::DoubleText(dNumber);
    const auto plus = text.find('+');
    if (plus != std::string::npos) {
        // Scientific form: "1.23456789012346E+17" gives a head of 1234.56789012346 and 18 digits.
        std::string mantissa = text.substr(0, plus);
        std::erase(mantissa, 'E');
        const double head = engine::ParseDouble(mantissa).value_or(0) * 1000;
        const int digits = engine::ParseInt32(std::string_view(text).substr(plus + 1)).value_or(0) + 1;
        return engine::GroupedIntegerText(head) + DigitCountCode(digits);
    }
    const double truncated = std::trunc(dNumber);
    const std::string s = engine::DoubleText(truncated);
    // A cut, not a rounding: the fifth and later characters are dropped (a minus sign counts).
    const double head = s.size() <= 3 ? truncated : engine::ParseDouble(s.substr(0, 4)).value_or(0);
    return engine::GroupedIntegerText(head) + DigitCountCode(static_cast<int>(s.size()));
}

std::string GetThousandCommaText(double data) {
    return engine::GroupedIntegerTextOrEmpty(data);
}

}  // namespace battle
