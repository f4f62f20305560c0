#pragma once

#include <string>

namespace battle {

// The letter code of a total digit count from 5 to 316 ("A" for 5, "Z" for 30, "AA" for 31,
// "KZ" for 316): the spreadsheet-column numeral of count - 4. Empty outside that range.
std::string DigitCountCode(int digits);

// The big-number text: the first four digits of the integer part with a group separator and the
// code of the digit count ("1,234A" for 12345); from 10^15 on the fourth digit is rounded.
std::string fDoubleToStringNumber(double dNumber);

// The thousands text, "{0:#,###}": grouped digits, rounded; a value that rounds to 0 is empty.
std::string GetThousandCommaText(double data);

}  // namespace battle
