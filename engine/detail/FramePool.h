#pragma once
// Memory for the coroutine frames of routines. Frames of one size class sit side by side in
// large blocks, with no allocator header between them, so that resuming many routines walks
// memory in order and each frame takes as little of a cache line as it can. Freed frames are
// kept for the next of their class; the blocks are never given back. Like everything of the
// engine, routines are made and destroyed on the engine's thread. Engine objects and their
// links take their memory from here too (Object.cpp), so that freeing a dead subtree is cheap.
#include <cstddef>

namespace engine::detail {

void* AllocateFrame(std::size_t size);
void FreeFrame(void* frame, std::size_t size) noexcept;

}  // namespace engine::detail
