/*
 * Checks how property values are turned into text and how typed text is parsed back for a given
 * type, with no value returned when the text does not fit.
 */
#include "state/property_text.h"

#include <gtest/gtest.h>

namespace state {
namespace {

TEST(PropertyText, ShownAndTypedForms) {
    EXPECT_EQ(PropertyText(Value(true)), "true");
    EXPECT_EQ(PropertyText(Value(std::int32_t{-5})), "-5");
    EXPECT_EQ(PropertyText(Value(std::int64_t{1234567890123})), "1234567890123");
    // Widened to double, 0.1f is about 0.100000001, so floats need their own shorter form.
    EXPECT_EQ(PropertyText(Value(0.1f)), "0.1");
    EXPECT_EQ(PropertyText(Value(1000.0)), "1000");
    EXPECT_EQ(PropertyText(Value(std::string("2020-07-05"))), "2020-07-05");

    struct Case {
        ValueType type;
        const char* text;
        std::optional<Value> value;
    };
    // One past the int32 maximum is refused, not wrapped, and trailing characters as in "12a"
    // spoil the whole text. Empty text is a valid value for Text.
    const Case cases[] = {
        {ValueType::Bool, "true", Value(true)},
        {ValueType::Bool, "0", Value(false)},
        {ValueType::Bool, "yes", std::nullopt},
        {ValueType::Int32, "2147483647", Value(std::int32_t{2147483647})},
        {ValueType::Int32, "2147483648", std::nullopt},
        {ValueType::Int32, "12a", std::nullopt},
        {ValueType::Int64, "-9000000000", Value(std::int64_t{-9000000000})},
        {ValueType::Float, "0.47", Value(0.47f)},
        {ValueType::Double, "1e20", Value(1e20)},
        {ValueType::Double, "lots", std::nullopt},
        {ValueType::Text, "", Value(std::string())},
    };
    for (const auto& c : cases) EXPECT_EQ(ParsePropertyValue(c.type, c.text), c.value) << c.text;
}

}  // namespace
}  // namespace state
