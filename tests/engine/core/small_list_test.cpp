#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/small_list.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

std::vector<int> Items(const SmallList<int, 3>& list) {
    return std::vector<int>(list.begin(), list.end());
}

// In place up to its size, then on the heap with every item moved over in order; cleared, it
// fills again from the start, wherever it lives.
TEST(SmallList, KeepsOrderAcrossTheMoveToTheHeapAndAfterClearing) {
    SmallList<int, 3> list;
    EXPECT_TRUE(list.empty());
    for (int i = 1; i <= 3; ++i) list.push_back(i);
    EXPECT_THAT(Items(list), ElementsAre(1, 2, 3));
    list.push_back(4);
    list.push_back(5);
    EXPECT_THAT(Items(list), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(list[3], 4);
    EXPECT_EQ(list.data() + 4, &list[4]);  // one run of items, as a span over it needs
    list.clear();
    EXPECT_TRUE(list.empty());
    list.push_back(7);
    EXPECT_THAT(Items(list), ElementsAre(7));
    for (int i = 8; i <= 12; ++i) list.push_back(i);
    EXPECT_THAT(Items(list), ElementsAre(7, 8, 9, 10, 11, 12));
}

}  // namespace
}  // namespace engine
