#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Fixed-size blocks by size class (multiples of kGranule bytes, up to kLargest), cut one after
// another from chunks in the order they are asked for; a freed block is handed out again first
// (the last freed first). Larger requests go to the global allocator. Not thread-safe by itself.
class BlockPool {
  public:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargest = 512;

    BlockPool() = default;
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    // Frees every chunk, with whatever blocks are still out.
    ~BlockPool();

    void* Allocate(std::size_t size);
    // `size` is the one the block was asked for with.
    void Free(void* block, std::size_t size) noexcept;

    static constexpr std::size_t BlockSize(std::size_t size) {
        return (size + kGranule - 1) / kGranule * kGranule;
    }
    std::size_t ChunkCount() const { return chunks_.size(); }

  private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct SizeClass {
        FreeBlock* freed = nullptr;
        char* fresh = nullptr;  // the next never-used block of this class's newest chunk
        char* end = nullptr;
        std::size_t chunkBlocks = 16;  // blocks in this class's next chunk; doubles up to a limit
    };

    SizeClass classes_[kLargest / kGranule];
    std::vector<void*> chunks_;
};

// Where every component's memory comes from (Component's own operator new and delete): one
// process-wide pool behind a lock, so components made one after another lie one after another,
// as the step loops walk them. Under the address checker the global allocator serves instead,
// so a use after free or a leaked component is still reported.
void* AllocateComponent(std::size_t size);
void FreeComponent(void* block, std::size_t size) noexcept;
// Whether AllocateComponent pools (false under the address checker).
bool ComponentsPooled();

}  // namespace engine
