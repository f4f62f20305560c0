/*
 * Checks, with tables of inputs and expected texts, the functions that write numbers for display:
 * a short form of up to four leading digits with a letter code, a full form with thousands commas,
 * and the code that belongs to a number of digits.
 */
#include "battle/number_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace battle {
namespace {

TEST(NumberTexts, BigNumberText) {
    struct Case {
        double number;
        const char* text;
    };
    // 12345 has five digits: the first four are kept and the code is A. Up to 15 digits the rest
    // is cut off, so 99999 gives 9,999A; the larger values here are rounded, so 9.9996e15 gives
    // 10,000L. In the short negative numbers the minus takes one of the four places: -1234 gives
    // -123A.
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {999.9, "999"},
        {1234, "1,234"},
        {9999, "9,999"},
        {12345, "1,234A"},
        {12345.99, "1,234A"},
        {30000, "3,000A"},
        {99999, "9,999A"},
        {123456, "1,234B"},
        {1234567, "1,234C"},
        {123456789, "1,234E"},
        {999999999999999, "9,999K"},
        {1e15, "1,000L"},
        {1e19, "1,000P"},
        {1.23456789012346e17, "1,235N"},
        {9.9996e15, "10,000L"},
        {std::numeric_limits<double>::max(), "1,798KS"},
        {-12, "-12"},
        {-1234, "-123A"},
        {-123456, "-123C"},
        {-1.5e20, "-1,500Q"},
    };
    for (const auto& c : cases) EXPECT_EQ(fDoubleToStringNumber(c.number), c.text) << c.number;
}

TEST(NumberTexts, ThousandsText) {
    struct Case {
        double number;
        const char* text;
    };
    const Case cases[] = {
        {0, ""},           {0.4, ""},
        {999, "999"},      {1234567, "1,234,567"},
        {-1234, "-1,234"}, {1e19, "10,000,000,000,000,000,000"},
    };
    for (const auto& c : cases) EXPECT_EQ(GetThousandCommaText(c.number), c.text) << c.number;
}

TEST(NumberTexts, DigitCountCodesFollowSpreadsheetColumns) {
    struct Case {
        int digits;
        const char* code;
    };
    // The code is the column name for the digit count less 4: 30 gives column 26, Z, and 31 gives
    // column 27, AA. The last code is KZ at 316; beyond it the text is empty.
    const Case cases[] = {{4, ""},    {5, "A"},    {30, "Z"},   {31, "AA"}, {56, "AZ"},
                          {57, "BA"}, {291, "KA"}, {316, "KZ"}, {317, ""}};
    for (const auto& c : cases) EXPECT_EQ(DigitCountCode(c.digits), c.code) << c.digits;
}

}  // namespace
}  // namespace battle
