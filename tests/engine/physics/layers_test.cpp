/*
 * Checks the table that maps layer names to the numbers 0 to 31 and the masks built from it. The
 * table is shared by the whole process, so the fixture restores it after each test and a table
 * loaded by one cannot reach the next.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/physics/layers.h"

namespace engine {
namespace {

class Layers : public ::testing::Test {
  protected:
    void TearDown() override { LayerMask::ResetTable(); }
};

// An unknown name gives layer -1, and its bit is bit 31, as with a shift count taken modulo 32. A
// mask of unknown names is therefore not zero: it selects layer 31.
TEST_F(Layers, NamesAndTheMaskRuleForUnknownNames) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("monster"), -1);  // names are exact
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(LayerMask::NameToLayer("PlayerChild")), "PlayerChild");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");

    EXPECT_EQ(LayerMask::Bit(-1), 1u << 31);
    EXPECT_EQ(LayerMask::Bit(0), 1u);
    EXPECT_EQ(LayerMask::GetMask({""}), 1u << 31);
    EXPECT_EQ(
        LayerMask::GetMask({"Monster", "Player"}),
        LayerMask::Bit(LayerMask::NameToLayer("Monster")) | LayerMask::Bit(LayerMask::NameToLayer("Player")));
    EXPECT_TRUE(LayerMask::Contains(LayerMask::GetMask({"Nowhere"}), 31));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::GetMask({"Environment"}), 31));
}

TEST_F(Layers, TableFileOfTheProjectMatchesTheCompiledTable) {
    std::string compiled[LayerMask::kLayerCount];
    // Copied before the load, which replaces the table that LayerToName reads.
    for (int i = 0; i < LayerMask::kLayerCount; ++i) compiled[i] = LayerMask::LayerToName(i);
    ASSERT_TRUE(LayerMask::LoadTableFile(QUARNIX_SOURCE_DIR "/data/layers.json"));
    for (int i = 0; i < LayerMask::kLayerCount; ++i) EXPECT_EQ(LayerMask::LayerToName(i), compiled[i]) << i;
    for (const char* name : {"Environment", "Monster", "Player", "PlayerChild"})
        EXPECT_GE(LayerMask::NameToLayer(name), 6) << name;
}

// A load replaces the whole table, so Monster is unknown once Arena is in. A refused load changes
// nothing, so Arena must still be 7 after each bad text.
TEST_F(Layers, BadTableIsRefusedWhole) {
    ASSERT_TRUE(LayerMask::LoadTable(R"({"Default": 0, "Arena": 7})"));
    EXPECT_EQ(LayerMask::NameToLayer("Arena"), 7);
    EXPECT_EQ(LayerMask::NameToLayer("Monster"), -1);

    SetLogToStderr(false);
    // Besides malformed text, these cover numbers outside 0 to 31, two names on one number, and
    // numbers given as a string or a fraction.
    for (const char* bad : {"not json", "[1, 2]", R"({"A": 32})", R"({"A": -1})", R"({"": 3})",
                            R"({"A": 1, "B": 1})", R"({"A": "1"})", R"({"A": 1.5})"}) {
        EXPECT_FALSE(LayerMask::LoadTable(bad)) << bad;
        EXPECT_EQ(LayerMask::NameToLayer("Arena"), 7) << bad;
    }
    SetLogToStderr(true);
    EXPECT_FALSE(LayerMask::LoadTableFile("/nonexistent/layers.json"));
}

}  // namespace
}  // namespace engine
