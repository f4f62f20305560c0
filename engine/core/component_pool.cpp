/*
 * Serves component memory from size classes, each with its own list of freed blocks and its own
 * newest chunk. Allocate tries the freed list, then the chunk, then a new chunk; Free only refills
 * the list, so chunks live as long as the pool. The shared pool adds a lock around both.
 */
#include "engine/core/component_pool.h"

#include <algorithm>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define QUARNIX_POOL_COMPONENTS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARNIX_POOL_COMPONENTS 0
#endif
#endif
#ifndef QUARNIX_POOL_COMPONENTS
#define QUARNIX_POOL_COMPONENTS 1
#endif

namespace engine {
namespace {
constexpr std::size_t kMostChunkBlocks = 1024;
}  // namespace

BlockPool::~BlockPool() {
    for (void* chunk : chunks_) ::operator delete(chunk);
}

void* BlockPool::Allocate(std::size_t size) {
    if (size == 0 || size > kLargest) return ::operator new(size);
    const std::size_t blockSize = BlockSize(size);
    // A 40-byte request rounds up to 48 and uses class 2; 512 bytes uses class 31, the last.
    SizeClass& c = classes_[blockSize / kGranule - 1];
    if (FreeBlock* b = c.freed) {
        c.freed = b->next;
        return b;
    }
    // Both pointers start null, so a class's first request also lands here.
    if (c.fresh == c.end) {
        chunks_.reserve(chunks_.size() + 1);  // so that the push below cannot throw and lose it
        auto* chunk = static_cast<char*>(::operator new(blockSize * c.chunkBlocks));
        chunks_.push_back(chunk);
        c.fresh = chunk;
        c.end = chunk + blockSize * c.chunkBlocks;
        // Chunks grow from 16 blocks to 32, 64 and so on, then stay at 1024.
        c.chunkBlocks = std::min(c.chunkBlocks * 2, kMostChunkBlocks);
    }
    void* b = c.fresh;
    c.fresh += blockSize;
    return b;
}

void BlockPool::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size == 0 || size > kLargest) {
        ::operator delete(block);
        return;
    }
    // The size must round to the same class as in Allocate, or the block would be reused at the
    // wrong size.
    SizeClass& c = classes_[BlockSize(size) / kGranule - 1];
    // The link is stored in the freed block itself, so the list needs no memory of its own.
    c.freed = ::new (block) FreeBlock{c.freed};
}

#if QUARNIX_POOL_COMPONENTS
namespace {
struct SharedPool {
    std::mutex lock;
    BlockPool pool;
};
SharedPool& Shared() {
    // Never destroyed: a component may be freed by a static destructor after this one would run.
    static auto* shared = new SharedPool();
    return *shared;
}
}  // namespace

void* AllocateComponent(std::size_t size) {
    SharedPool& s = Shared();
    std::lock_guard guard(s.lock);
    return s.pool.Allocate(size);
}

void FreeComponent(void* block, std::size_t size) noexcept {
    SharedPool& s = Shared();
    std::lock_guard guard(s.lock);
    s.pool.Free(block, size);
}

bool ComponentsPooled() {
    return true;
}
#else
void* AllocateComponent(std::size_t size) {
    return ::operator new(size);
}

void FreeComponent(void* block, std::size_t) noexcept {
    ::operator delete(block);  // unsized: clang has the sized form only with -fsized-deallocation
}

bool ComponentsPooled() {
    return false;
}
#endif

}  // namespace engine
