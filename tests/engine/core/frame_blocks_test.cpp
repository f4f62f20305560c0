#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "engine/core/frame_blocks.h"

namespace engine {
namespace {

// Blocks are handed out again by size class; large ones and, under the address checker, all of
// them go back to the heap.
TEST(FrameBlocks, FreedBlocksServeTheSameSizeClassAgain) {
    const std::size_t before = KeptFrameBlocks();
    void* a = TakeFrameBlock(100);
    void* b = TakeFrameBlock(120);  // the same class as 100
    void* large = TakeFrameBlock(5000);
    ASSERT_NE(a, b);
    std::memset(a, 1, 100);
    std::memset(b, 2, 120);
    std::memset(large, 3, 5000);
    GiveFrameBlock(a, 100);
    GiveFrameBlock(large, 5000);
    if (!FrameBlocksKept()) {
        EXPECT_EQ(KeptFrameBlocks(), before);
        GiveFrameBlock(b, 120);
        return;
    }
    EXPECT_EQ(KeptFrameBlocks(), before + 1);  // the large one is not kept
    void* other = TakeFrameBlock(300);  // another class
    EXPECT_NE(other, a);
    GiveFrameBlock(other, 300);
    void* again = TakeFrameBlock(128);
    EXPECT_EQ(again, a);
    std::memset(again, 4, 128);  // the whole class's size is usable
    GiveFrameBlock(again, 128);
    GiveFrameBlock(b, 120);
    EXPECT_EQ(KeptFrameBlocks(), before + 3);
    // Many at once come back as many distinct blocks.
    std::vector<void*> many;
    for (int i = 0; i < 10; ++i) many.push_back(TakeFrameBlock(64));
    EXPECT_EQ(std::set<void*>(many.begin(), many.end()).size(), many.size());
    for (void* p : many) GiveFrameBlock(p, 64);
}

}  // namespace
}  // namespace engine
