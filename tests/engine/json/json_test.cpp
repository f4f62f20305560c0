#include "engine/json/json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>

namespace engine {
namespace {

TEST(Json, ObjectsKeepMemberOrderInPrettyText) {
    Json record = Json::object();
    record["_version"] = 363;
    record["_zeta"] = "last letter first";
    record["_alpha"] = true;
    record["_restoreType"] = "";
    EXPECT_EQ(ToPrettyJson(record),
              "{\n"
              "    \"_version\": 363,\n"
              "    \"_zeta\": \"last letter first\",\n"
              "    \"_alpha\": true,\n"
              "    \"_restoreType\": \"\"\n"
              "}");
    std::optional<Json> back = ParseJson(ToPrettyJson(record));
    ASSERT_TRUE(back);
    std::vector<std::string> names;
    for (const auto& [name, value] : back->items()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"_version", "_zeta", "_alpha", "_restoreType"}));
}

TEST(Json, NumbersRoundTripExactly) {
    const std::int64_t integers[] = {0, -1, std::numeric_limits<std::int64_t>::max(),
                                     std::numeric_limits<std::int64_t>::min(), 9007199254740993};  // 2^53 + 1
    for (std::int64_t n : integers) {
        std::optional<Json> back = ParseJson(ToPrettyJson(Json{{"n", n}}));
        ASSERT_TRUE(back);
        EXPECT_EQ(JsonToInt64((*back)["n"]), n);
    }
    const double doubles[] = {0.1,    1.2345678901234567e17,  1.0 / 3.0, -2.5e-308,
                              5e-324, 1.7976931348623157e308, 1e15};
    for (double d : doubles) {
        std::optional<Json> back = ParseJson(ToCompactJson(Json{{"d", d}}));
        ASSERT_TRUE(back);
        std::optional<double> read = JsonToDouble((*back)["d"]);
        ASSERT_TRUE(read);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(d)) << d;
    }
    EXPECT_EQ(ToCompactJson(Json{{"d", 0.1}}), R"({"d":0.1})");
}

TEST(Json, StrictNumberReads) {
    const Json record = *ParseJson(
        R"({"big": 9223372036854775808, "bigReal": 9.3e18, "real": 2.5, "text": "5", "neg": -3,
            "whole": 1000.0, "exponent": 1e3, "negativeWhole": -2.0e1, "lowest": -9223372036854775808.0})");
    EXPECT_FALSE(JsonToInt64(record["big"]));  // beyond int64
    EXPECT_FALSE(JsonToInt64(record["bigReal"]));
    EXPECT_FALSE(JsonToInt64(record["real"]));
    EXPECT_FALSE(JsonToInt64(record["text"]));
    EXPECT_EQ(JsonToInt64(record["neg"]), -3);
    EXPECT_EQ(JsonToInt64(record["whole"]), 1000);
    EXPECT_EQ(JsonToInt64(record["exponent"]), 1000);
    EXPECT_EQ(JsonToInt64(record["negativeWhole"]), -20);
    EXPECT_EQ(JsonToInt64(record["lowest"]), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(JsonToDouble(record["neg"]), -3.0);
    EXPECT_FALSE(JsonToDouble(record["text"]));
}

TEST(Json, BadTextParsesToNothing) {
    for (std::string_view text : {"", "{", R"({"a": 1,})", R"({"a": 1} trailing)", "1e400", "[1, 2", "nul",
                                  "\"\xff\"", R"({"a": /* comment */ 1})"}) {
        EXPECT_FALSE(ParseJson(text)) << text;
    }
}

TEST(Json, InvalidUtf8IsReplacedWhenWritten) {
    EXPECT_EQ(ToCompactJson(Json("a\xff"
                                 "b")),
              "\"a\xEF\xBF\xBD"
              "b\"");
}

}  // namespace
}  // namespace engine
