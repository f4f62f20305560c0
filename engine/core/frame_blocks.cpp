#include "engine/core/frame_blocks.h"

#include <algorithm>
#include <array>
#include <new>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeepBlocks = false;
#else
constexpr bool kKeepBlocks = true;
#endif
#else
constexpr bool kKeepBlocks = true;
#endif

constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 32;  // blocks up to 2 KiB

constexpr std::size_t kFirstChunk = 16;  // blocks in a class's first chunk
constexpr std::size_t kLargestChunk = 64;  // a chunk doubles each time, up to this

struct FreeBlock {
    FreeBlock* next;
};

// The blocks of a class's newest chunk not handed out yet.
struct Fresh {
    char* next = nullptr;
    std::size_t left = 0;
    std::size_t chunk = 0;  // blocks in the newest chunk
};

// Kept for the thread's life, with no destructor: a frame may still be freed while the
// thread's other objects are torn down at exit.
struct FreeLists {
    std::array<FreeBlock*, kClasses> heads{};
    std::array<Fresh, kClasses> fresh{};
    std::size_t kept = 0;
};

thread_local FreeLists tLists;

// Size class of a block: sizes 1-64 are class 0, 65-128 class 1, ...
std::size_t ClassOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / kStep;
}

}  // namespace

void* TakeFrameBlock(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (!kKeepBlocks || c >= kClasses) return ::operator new(size);
    if (FreeBlock* b = tLists.heads[c]) {
        tLists.heads[c] = b->next;
        --tLists.kept;
        return b;
    }
    // A class's blocks are cut from chunks made a whole number of blocks at a time, so the
    // routines alive at once reaching a new number seldom reaches the heap.
    Fresh& f = tLists.fresh[c];
    const std::size_t block = (c + 1) * kStep;
    if (f.left == 0) {
        f.chunk = f.chunk == 0 ? kFirstChunk : std::min(f.chunk * 2, kLargestChunk);
        f.next = static_cast<char*>(::operator new(f.chunk * block));
        f.left = f.chunk;
    }
    void* b = f.next;
    f.next += block;
    --f.left;
    return b;
}

void GiveFrameBlock(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t c = ClassOf(size);
    if (!kKeepBlocks || c >= kClasses) {
        ::operator delete(block);
        return;
    }
    auto* b = static_cast<FreeBlock*>(block);
    b->next = tLists.heads[c];
    tLists.heads[c] = b;
    ++tLists.kept;
}

bool FrameBlocksKept() {
    return kKeepBlocks;
}

std::size_t KeptFrameBlocks() {
    return tLists.kept;
}

}  // namespace engine
