#include "engine/core/frame_blocks.h"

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

struct FreeBlock {
    FreeBlock* next;
};

// Kept for the thread's life, with no destructor: a frame may still be freed while the
// thread's other objects are torn down at exit.
struct FreeLists {
    std::array<FreeBlock*, kClasses> heads{};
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
    return ::operator new((c + 1) * kStep);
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
