/*
 * Pins down the text that numbers are written as and the texts that are read back as numbers. Most
 * tests run a table of inputs and expected results, with a trace that names the failing row. The
 * later ones write, read and write again random values, and compare whole doubles with a second,
 * independent formatter that works on their exact decimal digits.
 */
#include "engine/text/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/random.h"

namespace engine {
namespace {

using std::numeric_limits;

// The minimums are worth their own rows because their magnitude does not fit the same signed type,
// so negating them before writing the digits would overflow.
TEST(NumberText, Integers) {
    EXPECT_EQ(IntegerText(0), "0");
    EXPECT_EQ(IntegerText(-42), "-42");
    EXPECT_EQ(IntegerText(numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(IntegerText(numeric_limits<std::int64_t>::max()), "9223372036854775807");
    EXPECT_EQ(IntegerText(numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

// Up to seven significant digits, with trailing zeros dropped. The plain form holds from 0.0001 up
// to below 1E+07, judged on the rounded value; outside that range the exponent form takes over,
// with at least two exponent digits.
TEST(NumberText, FloatGeneralForm) {
    struct Case {
        float in;
        const char* text;
    } cases[] = {
        {0.5f, "0.5"},
        {6, "6"},
        {1.2345678f, "1.234568"},
        {-1.5f, "-1.5"},
        {0.1f, "0.1"},
        {123456.7f, "123456.7"},
        {9999999, "9999999"},
        {1e7f, "1E+07"},
        {12345678, "1.234568E+07"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},  // held as 9.99999975e-05: the exponent counts after rounding
        {0.00012345f, "0.00012345"},
        {1234566.5f, "1234567"},  // an exact half rounds away from zero
        {numeric_limits<float>::max(), "3.402823E+38"},
        {numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {-0.0f, "0"},  // negative zero is written without its sign
        {numeric_limits<float>::quiet_NaN(), "NaN"},
        {numeric_limits<float>::infinity(), "Infinity"},
        {-numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FloatText(c.in), c.text);
    }
}

// The same rules with fifteen digits, so the plain form ends at 1E+15. The sum of 0.1 and 0.2 is
// held as slightly more than 0.3, and fifteen digits hide the difference.
TEST(NumberText, DoubleGeneralForm) {
    struct Case {
        double in;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {999999999999999, "999999999999999"},
        {999999999999999.9, "1E+15"},  // rounds up to 16 digits, so the exponent form
        {1e15, "1E+15"},
        {1.2345678901234567E+17, "1.23456789012346E+17"},
        {-1.5e20, "-1.5E+20"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {-123.456, "-123.456"},
        {100000000000000.5, "100000000000001"},  // an exact half rounds away from zero
        {1e100, "1E+100"},
        {numeric_limits<double>::max(), "1.79769313486232E+308"},
        {numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {numeric_limits<double>::quiet_NaN(), "NaN"},
        {-numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DoubleText(c.in), c.text);
    }
}

// Whatever rounds to zero gives an empty text, so 0.4 is empty while 0.5 rounds away from zero to
// 1. Values that are not finite still give their words.
TEST(NumberText, GroupedIntegerOrEmpty) {
    struct Case {
        double in;
        const char* text;
    } cases[] = {
        {0, ""},
        {0.4, ""},
        {-0.4, ""},
        {0.05, ""},
        {0.5, "1"},
        {-0.5, "-1"},
        {2.5, "3"},
        {999, "999"},
        {999.5, "1,000"},
        {1234.5, "1,235"},
        {1234567, "1,234,567"},
        {-1234, "-1,234"},
        {1e19, "10,000,000,000,000,000,000"},
        {12345678901234567.0, "12,345,678,901,234,600"},  // digits past the fifteenth print as zeros
        {0.49999999999999994, "1"},  // rounded on the 15-digit form 0.5, not on the exact value
        {numeric_limits<double>::quiet_NaN(), "NaN"},
        {numeric_limits<double>::infinity(), "Infinity"},
    };
    for (auto c : cases) {
        // The trace shows the input, since several rows share the same empty text and could not be
        // told apart by it.
        SCOPED_TRACE(testing::Message() << c.in);
        EXPECT_EQ(GroupedIntegerTextOrEmpty(c.in), c.text);
    }
}

TEST(NumberText, GroupedInteger) {
    struct Case {
        double in;
        const char* text;
    } cases[] = {
        {0, "0"},          {-0.4, "0"},  // a value that rounds to zero loses its sign
        {7, "7"},          {1234, "1,234"}, {1234.5678, "1,235"},         {9999.5, "10,000"},
        {-1500, "-1,500"}, {-2.5, "-3"},    {123456789.4, "123,456,789"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.in);
        EXPECT_EQ(GroupedIntegerText(c.in), c.text);
    }
}

// Two is a minimum width: longer numbers keep all their digits, and the minus sign does not count
// toward it, so -5 becomes -05.
TEST(NumberText, TwoDigits) {
    EXPECT_EQ(TwoDigitText(0), "00");
    EXPECT_EQ(TwoDigitText(5), "05");
    EXPECT_EQ(TwoDigitText(59), "59");
    EXPECT_EQ(TwoDigitText(123), "123");
    EXPECT_EQ(TwoDigitText(-5), "-05");
    EXPECT_EQ(TwoDigitText(numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

// Blanks around the number, a leading plus and leading zeros are accepted; blanks inside, commas,
// points, exponents and hex are not. A value out of range gives no result instead of being clamped
// or wrapped.
TEST(NumberText, ParseIntegers) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> as32;
        std::optional<std::int64_t> as64;
    } cases[] = {
        {"42", 42, 42},
        {" \t42\r\n", 42, 42},
        {"+7", 7, 7},
        {"-0", 0, 0},
        {"007", 7, 7},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", std::nullopt, 2147483648},  // 2^31 written as int64 does not read as int32
        {"-2147483648", numeric_limits<std::int32_t>::min(), -2147483648},
        {"-2147483649", std::nullopt, -2147483649},
        {"9223372036854775807", std::nullopt, numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::nullopt, numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"99999999999999999999999", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"  ", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"1.0", std::nullopt, std::nullopt},
        {"1,000", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"12a", std::nullopt, std::nullopt},
        {"- 5", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"--1", std::nullopt, std::nullopt},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        EXPECT_EQ(ParseInt32(c.text), c.as32);
        EXPECT_EQ(ParseInt64(c.text), c.as64);
    }
}

// Commas are skipped between digits of the whole part without regard to groups of three, so 1,2,3
// reads as 123, but they are refused before the first digit and after the point.
TEST(NumberText, ParseDouble) {
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1.5", 1.5},
        {"  -2 ", -2},
        {"+3", 3},
        {"1,234.5", 1234.5},
        {"1,2,3", 123},
        {".5", 0.5},
        {"5.", 5},
        {"1E+15", 1e15},
        {"1e-05", 1e-5},
        {"1.23456789012346E+17", 1.23456789012346E+17},
        {"1.7976931348623157e308", numeric_limits<double>::max()},
        {"1e-400", 0.0},  // too small reads as zero
        {"0e999999", 0.0},
        {"1e309", std::nullopt},  // too large fails
        {"-1e309", std::nullopt},
        {"1e99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1.2.3", std::nullopt},
        {",5", std::nullopt},
        {"1.2,5", std::nullopt},
        {"1 2", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1.5f", std::nullopt},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        EXPECT_EQ(ParseDouble(c.text), c.value);
    }
    // Negative zero compares equal to zero, so the table cannot see its sign, and NaN equals
    // nothing, itself included. Both need checks of their own.
    EXPECT_TRUE(std::signbit(*ParseDouble("-1e-400")));
    EXPECT_TRUE(std::signbit(*ParseDouble("-0")));
    EXPECT_TRUE(std::isnan(*ParseDouble("NaN")));
    EXPECT_EQ(ParseDouble(" Infinity "), numeric_limits<double>::infinity());
    EXPECT_EQ(ParseDouble("-Infinity"), -numeric_limits<double>::infinity());
}

TEST(NumberText, ParseFloat) {
    struct Case {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"1.234568", 1.234568f},
        {"3.402823E+38", 3.402823e38f},
        {"3.4028235E+38", numeric_limits<float>::max()},
        {"3.5E+38", std::nullopt},  // fine as a double, too large for a float
        {"1E-46", 0.0f},
        {"-12,345.5", -12345.5f},
        {"1e", std::nullopt},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        EXPECT_EQ(ParseFloat(c.text), c.value);
    }
}

// Writing loses the digits past the fifteenth, so reading back gives the rounded number and not
// the one that was written.
TEST(NumberText, DoubleReadsBackRoundedToFifteenDigits) {
    double written = 1.2345678901234567E+17;
    std::string text = DoubleText(written);
    EXPECT_EQ(text, "1.23456789012346E+17");
    EXPECT_EQ(ParseDouble(text), 1.23456789012346E+17);
}

TEST(NumberText, TextsAreStableThroughARoundTrip) {
    // Written, read back and written again gives the same text, across all magnitudes.
    Random r(2024);
    for (int i = 0; i < 20000; ++i) {
        double d = (r.Value() * 2 - 1) * std::pow(10.0, r.Range(-320, 309));
        std::string dt = DoubleText(d);
        auto back = ParseDouble(dt);
        // An assertion that ends the test, because the next line dereferences the result.
        ASSERT_TRUE(back) << dt;
        ASSERT_EQ(DoubleText(*back), dt);

        float f = static_cast<float>((r.Value() * 2 - 1) * std::pow(10.0, r.Range(-44, 39)));
        // The powers reach past the largest float, about 3.4E+38. An infinite value would make the
        // difference below NaN, and the comparison would fail.
        if (!std::isfinite(f)) continue;
        std::string ft = FloatText(f);
        auto fback = ParseFloat(ft);
        ASSERT_TRUE(fback) << ft;
        ASSERT_EQ(FloatText(*fback), ft);
        // Seven digits are within half a unit of the seventh digit of the value.
        ASSERT_LE(std::fabs(double(*fback) - f), std::fabs(double(f)) * 5e-7 + 1e-45) << ft;
    }
}

// Whole numbers, written from their exact digits by plain integer rounding: the digits the general
// form must show, checked against edge cases and a million random whole values of every magnitude.
std::string WholeNumberText(double v) {
    // The largest double has 309 digits before the point, so 400 characters hold any finite value.
    char buf[400];
    const std::string exact(buf, std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed, 0).ptr);
    // Returning here also drops the sign of negative zero and guarantees a nonzero first digit for
    // the steps below.
    if (exact == "0") return "0";
    int exponent = static_cast<int>(exact.size()) - 1;
    std::string digits = exact.substr(0, 15);
    // The sixteenth digit alone decides, since an exact half rounds away from zero. For
    // 1000000000000005 it is 5, so the result is 1.00000000000001E+15.
    if (exact.size() > 15 && exact[15] >= '5') {
        int i = static_cast<int>(digits.size()) - 1;
        // Carries through trailing nines. If i runs below zero, all the digits were nines.
        for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            // For 9999999999999996 the fifteen nines have become zeros: a leading 1 goes in, one
            // zero comes off and the exponent rises from 15 to 16, giving 1E+16.
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    std::string out = v < 0 ? "-" : "";
    // Puts back the zeros stripped above: 1000 is left as the digit 1 with exponent 3, so three
    // zeros follow. The count cannot be negative, because a number with this exponent has exponent
    // + 1 digits.
    if (exponent < 15) return out + digits + std::string(exponent + 1 - digits.size(), '0');
    out += digits[0];
    if (digits.size() > 1) out += "." + digits.substr(1);
    return out + (exponent < 10 ? "E+0" : "E+") + std::to_string(exponent);
}

TEST(NumberText, WholeNumbersMatchTheirExactDigits) {
    // The edges sit around the switch to the exponent form, around carries through nines, and
    // where doubles no longer hold each whole number: 9007199254740993 is held as
    // 9007199254740992.
    const double edges[] = {1, -1, 1000, 999999999999999, 1e15, 1000000000000005, 1000000000000004,
                            9999999999999995.0, 9999999999999994.0, 9007199254740993.0, 9007199254740992.0,
                            -9223372036854775808.0, 1e22, 1e23, 99999999999999991611392.0, 1e34, 1e35,
                            1e36, 99999999999999994960000000000000000.0, numeric_limits<double>::max(),
                            -numeric_limits<double>::max()};
    for (double v : edges) {
        SCOPED_TRACE(testing::Message() << std::fixed << v);
        EXPECT_EQ(DoubleText(v), WholeNumberText(v));
    }
    Random r(21);
    for (int i = 0; i < 1'000'000; ++i) {
        // Uniform in the exponent, every other draw below 2^128 where balances live.
        const double v = std::trunc((r.Value() * 2 - 1) * std::pow(2.0, r.Range(0, i % 2 ? 128 : 1024)));
        // Draws that truncate to zero, negative zero included, must give 0 from both sides. The
        // first mismatch ends the test.
        ASSERT_EQ(DoubleText(v), WholeNumberText(v)) << std::fixed << v;
    }
}

}  // namespace
}  // namespace engine
