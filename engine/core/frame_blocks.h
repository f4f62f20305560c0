#pragma once

#include <cstddef>

namespace engine {

// Memory for routine frames. A routine's frame is made when the routine function is called and
// freed when it ends; a battle starts one per shot. Blocks come in 64-byte steps up to 2 KiB, cut
// from chunks of a size's blocks (16, then twice as many each time, up to 64) that are never given
// back; freed blocks wait on free lists by size (per thread) and are handed out again first, so
// starting a routine reaches the heap only when its size's chunk is used up. Larger frames, and
// every frame under AddressSanitizer (so that a use after the end stays caught), come from the
// heap each time.
void* TakeFrameBlock(std::size_t size);
void GiveFrameBlock(void* block, std::size_t size) noexcept;

// Whether freed blocks are kept (not under AddressSanitizer), and how many this thread's free
// lists hold (tests).
bool FrameBlocksKept();
std::size_t KeptFrameBlocks();

}  // namespace engine
