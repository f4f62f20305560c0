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

// Blocks are cut from chunks of their class: far more than a chunk holds, alive at once, never
// overlap, and each is usable for its class's whole size.
TEST(FrameBlocks, ManyAliveAtOnceNeverOverlap) {
    constexpr std::size_t kSize = 320, kClassSize = 320, kCount = 150;
    std::vector<unsigned char*> blocks;
    for (std::size_t i = 0; i < kCount; ++i) {
        blocks.push_back(static_cast<unsigned char*>(TakeFrameBlock(kSize)));
        std::memset(blocks.back(), static_cast<int>(i & 0xff), kClassSize);
    }
    for (std::size_t i = 0; i < kCount; ++i)
        for (std::size_t b = 0; b < kClassSize; ++b)
            ASSERT_EQ(blocks[i][b], static_cast<unsigned char>(i & 0xff)) << i;
    for (auto* b : blocks) GiveFrameBlock(b, kSize);
}

}  // namespace
}  // namespace engine
