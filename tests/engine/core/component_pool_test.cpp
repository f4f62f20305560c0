#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/component_pool.h"
#include "engine/core/world.h"

namespace engine {
namespace {

std::uintptr_t At(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

TEST(BlockPool, BlocksOfASizeFollowOneAnotherAndTheLastFreedComesBackFirst) {
    for (std::size_t size : {1, 8, 16, 17, 40, 64, 100, 511, 512}) {
        SCOPED_TRACE(size);
        BlockPool pool;
        const std::size_t block = BlockPool::BlockSize(size);
        ASSERT_GE(block, size);
        std::vector<void*> blocks;
        for (int i = 0; i < 12; ++i) blocks.push_back(pool.Allocate(size));
        for (std::size_t i = 1; i < blocks.size(); ++i) EXPECT_EQ(At(blocks[i]), At(blocks[i - 1]) + block);
        // Another size does not land between them.
        void* other = pool.Allocate(size + BlockPool::kGranule);
        EXPECT_TRUE(At(other) + BlockPool::kGranule <= At(blocks.front()) || At(other) >= At(blocks.back()) + block);

        pool.Free(blocks[3], size);
        pool.Free(blocks[7], size);
        EXPECT_EQ(pool.Allocate(size), blocks[7]);
        EXPECT_EQ(pool.Allocate(size), blocks[3]);
        EXPECT_EQ(At(pool.Allocate(size)), At(blocks.back()) + block);  // then fresh ones again
        pool.Free(other, size + BlockPool::kGranule);  // the largest sizes' other is a global one
    }
}

TEST(BlockPool, LargeRequestsGoToTheGlobalAllocator) {
    BlockPool pool;
    void* big = pool.Allocate(BlockPool::kLargest + 1);
    EXPECT_EQ(pool.ChunkCount(), 0u);
    std::memset(big, 0x5a, BlockPool::kLargest + 1);
    pool.Free(big, BlockPool::kLargest + 1);
    pool.Free(nullptr, 64);
}

TEST(BlockPool, LiveBlocksNeverOverlapThroughManyAllocationsAndFrees) {
    // Each live block is filled with its own byte; a block another one overlapped would not
    // read back whole when it is freed.
    BlockPool pool;
    std::mt19937 random(7);
    struct Live {
        unsigned char* p;
        std::size_t size;
        unsigned char mark;
    };
    std::vector<Live> live;
    auto intact = [](const Live& l) {
        for (std::size_t i = 0; i < l.size; ++i)
            if (l.p[i] != l.mark) return false;
        return true;
    };
    for (int step = 0; step < 20000; ++step) {
        if (!live.empty() && random() % 5 < 2) {
            std::size_t i = random() % live.size();
            ASSERT_TRUE(intact(live[i])) << "step " << step;
            pool.Free(live[i].p, live[i].size);
            live[i] = live.back();
            live.pop_back();
        } else {
            std::size_t size = 1 + random() % (BlockPool::kLargest + 64);
            auto mark = static_cast<unsigned char>(step);
            auto* p = static_cast<unsigned char*>(pool.Allocate(size));
            ASSERT_EQ(At(p) % alignof(std::max_align_t), 0u);
            std::memset(p, mark, size);
            live.push_back({p, size, mark});
        }
    }
    for (const Live& l : live) {
        EXPECT_TRUE(intact(l));
        pool.Free(l.p, l.size);
    }
}

struct Small : Behaviour {
    int value = 0;
    void OnFrame() override { ++value; }
};
// A size no other test of this executable makes, so earlier tests' freed blocks (the pool is
// one for the process) do not come between the ones made here.
struct Unusual : Behaviour {
    char payload[376] = {};
};
struct alignas(64) Aligned : Behaviour {
    float lanes[16] = {};
};

class ComponentPool : public ::testing::Test {
  protected:
    World world;
};

TEST_F(ComponentPool, ComponentsMadeOneAfterAnotherLieOneAfterAnother) {
    if (!ComponentsPooled()) GTEST_SKIP() << "the address checker's allocator serves components";
    std::vector<Unusual*> made;
    for (int i = 0; i < 8; ++i) made.push_back(world.CreateObject("unit")->AddComponent<Unusual>());
    // The objects' own allocations no longer sit between them (a chunk may end on the way).
    int adjacent = 0;
    for (std::size_t i = 1; i < made.size(); ++i)
        adjacent += At(made[i]) == At(made[i - 1]) + BlockPool::BlockSize(sizeof(Unusual));
    EXPECT_GE(adjacent, 6);
}

TEST_F(ComponentPool, AComponentInAReusedBlockIsNotTheOneItsOldHandlesPointedAt) {
    Object* a = world.CreateObject("a");
    auto* first = a->AddComponent<Small>();
    Handle<Component> old(first);
    world.Destroy(first);
    world.Frame(1.0f / 60);
    ASSERT_EQ(old.Get(), nullptr);

    auto* second = a->AddComponent<Small>();  // pooled: most likely the same block
    Handle<Component> now(second);
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(now.Get(), second);
    EXPECT_EQ(a->GetComponent<Small>(), second);
    world.Frame(1.0f / 60);
    EXPECT_EQ(second->value, 1);  // a fresh behaviour, not what was left in the block
}

TEST_F(ComponentPool, AClassAlignedBeyondTheDefaultIsAligned) {
    Object* o = world.CreateObject("o");
    std::vector<Aligned*> made;
    for (int i = 0; i < 3; ++i) made.push_back(o->AddComponent<Aligned>());
    for (Aligned* c : made) EXPECT_EQ(At(c) % 64, 0u);
    world.Destroy(o);
    world.Frame(1.0f / 60);
}

TEST(ComponentPoolThreads, ComponentsMayBeMadeAndFreedOnSeveralThreadsAtOnce) {
    // A component's memory may be taken on one thread and given back on another, as when one is
    // built off the main thread and handed over.
    std::vector<std::thread> threads;
    std::vector<std::vector<std::unique_ptr<Small>>> made(4);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&made, t] {
            for (int i = 0; i < 2000; ++i) {
                made[static_cast<std::size_t>(t)].push_back(std::make_unique<Small>());
                made[static_cast<std::size_t>(t)].back()->value = t * 10000 + i;
                if (auto& mineT = made[static_cast<std::size_t>(t)]; i % 3 == 0)
                    mineT.erase(mineT.begin() + static_cast<std::ptrdiff_t>(mineT.size() / 2));
            }
        });
    for (auto& th : threads) th.join();
    threads.clear();
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&made, t] {
            // Each kept its value: no block was handed to two components at once.
            const int from = (t + 1) % 4;
            std::vector<std::unique_ptr<Small>> taken = std::move(made[static_cast<std::size_t>(from)]);
            int last = from * 10000 - 1;
            for (auto& c : taken) {
                EXPECT_GT(c->value, last);
                EXPECT_LT(c->value, from * 10000 + 2000);
                last = c->value;
                c.reset();
            }
        });
    // Meanwhile this thread makes more of the same size.
    std::vector<std::unique_ptr<Small>> mine;
    for (int i = 0; i < 2000; ++i) mine.push_back(std::make_unique<Small>());
    for (std::size_t i = 0; i < mine.size(); ++i) mine[i]->value = static_cast<int>(i);
    for (auto& th : threads) th.join();
    for (std::size_t i = 0; i < mine.size(); ++i) EXPECT_EQ(mine[i]->value, static_cast<int>(i));
}

}  // namespace
}  // namespace engine
