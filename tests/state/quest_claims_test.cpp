/*
 * Checks that comma-separated claims parse into numbers and join back into the same text.
 */
#include "state/quest_claims.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace state {
namespace {

using ::testing::ElementsAre;

TEST(QuestClaims, DamagedEntriesReadAsZero) {
    EXPECT_THAT(ParseQuestClear("1,0,1"), ElementsAre(1, 0, 1));
    // 99999999999 exceeds an int32 and reads as 0, as do x and the empty entry. Each keeps its
    // place, so the 2 stays fifth.
    EXPECT_THAT(ParseQuestClear("1,x,,99999999999,2"), ElementsAre(1, 0, 0, 0, 2));
    EXPECT_TRUE(ParseQuestClear("").empty());
    EXPECT_EQ(JoinQuestClear({1, 0, 1}), "1,0,1");
    EXPECT_EQ(JoinQuestClear(ParseQuestClear("0,1")), "0,1");
}

}  // namespace
}  // namespace state
