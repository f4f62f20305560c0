#pragma once

#include <cstddef>

namespace engine {

// Memory for routine frames. A routine's frame is made when the routine function is called and
// freed when it ends; a battle starts one per shot. Freed blocks are kept on free lists by size
// (64-byte steps up to 2 KiB, per thread) and handed out again, so starting a routine allocates
// only while the number of routines alive at once grows. Larger frames, and every frame under
// AddressSanitizer (so that a use after the end stays caught), come from the heap each time.
void* TakeFrameBlock(std::size_t size);
void GiveFrameBlock(void* block, std::size_t size) noexcept;

// Whether freed blocks are kept (not under AddressSanitizer), and how many this thread's free
// lists hold (tests).
bool FrameBlocksKept();
std::size_t KeptFrameBlocks();

}  // namespace engine
