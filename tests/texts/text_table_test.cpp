/*
 * Parses small JSON tables from strings. A good one gives its entries in order; a bad one gives no
 * table and a reason in the error text. One wrong entry refuses the whole table, so a half-read
 * one never reaches a screen.
 */
#include "texts/text_table.h"

#include <gtest/gtest.h>

#include <string>

namespace texts {
namespace {

TEST(TextTable, ReadsTextsLinesSizesAndSceneTextsInOrder) {
    std::string error;
    auto table = ParseTextTable(R"({"class": "T", "rule": "B", "texts": [
        {"role": "a", "text": "Reward :       x20", "fontSize": 10},
        {"role": "b", "lines": ["HP : 1", "ATK : 2", "DEF : 3"]},
        {"role": "c", "byScene": {"boss": "Command Ship"}}]})",
                                error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->className, "T");
    EXPECT_EQ(table->rule, TextRule::B);
    ASSERT_EQ(table->entries.size(), 3u);
    EXPECT_EQ(table->entries[0].text, "Reward :       x20");
    EXPECT_EQ(table->entries[0].fontSize, 10);
    // Lines are joined by one line feed, with none after the last.
    EXPECT_EQ(table->entries[1].text, "HP : 1\nATK : 2\nDEF : 3");
    // A size left out stays empty instead of becoming 0, which is why only one entry counts below.
    EXPECT_FALSE(table->entries[1].fontSize);
    EXPECT_EQ(table->entries[2].byScene.at("boss"), "Command Ship");
    EXPECT_EQ(table->FontSizeCount(), 1u);
}

TEST(TextTable, RefusesATableThatDoesNotReadWhole) {
    // Each table has one thing wrong, so the reason can be matched to it. An empty list of lines,
    // a fractional or zero size and a repeated role are refused as well.
    const struct {
        const char* json;
        const char* reason;
    } cases[] = {
        {"[]", "not a JSON object"},
        {R"({"rule": "A", "texts": []})", "missing class"},
        {R"({"class": "T", "rule": "C", "texts": []})", "rule is not A or B"},
        {R"({"class": "T", "rule": "A"})", "texts is not a list"},
        {R"({"class": "T", "rule": "A", "texts": [{"text": "x"}]})", "an entry has no role"},
        {R"({"class": "T", "rule": "A", "texts": [{"role": "a"}]})", "give one of text"},
        {R"({"class": "T", "rule": "A", "texts": [{"role": "a", "text": "x", "lines": ["x"]}]})", "give one of text"},
        {R"({"class": "T", "rule": "A", "texts": [{"role": "a", "lines": []}]})", "lines is not a list"},
        {R"({"class": "T", "rule": "A", "texts": [{"role": "a", "text": 3}]})", "text is not a text"},
        {R"({"class": "T", "rule": "A", "texts": [{"role": "a", "text": "x", "fontSize": 10.5}]})", "fontSize"},
        {R"({"class": "T", "rule": "A", "texts": [{"role": "a", "text": "x", "fontSize": 0}]})", "fontSize"},
        {R"({"class": "T", "rule": "A", "texts": [{"role": "a", "text": "x"}, {"role": "a", "text": "y"}]})",
         "a is given twice"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseTextTable(c.json, error)) << c.json;
        // The reason only has to occur somewhere in the message: the words around it may change,
        // these may not.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " gave: " << error;
    }
}

}  // namespace
}  // namespace texts
