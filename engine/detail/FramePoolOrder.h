#pragma once
// Ordering the engine pool's kept frames (engine/detail/FramePool.h), for world resets.

namespace engine::detail {

// Puts the kept frames of every class in address order, lowest first. A class hands its kept
// frames out last freed first, so without this the next world would lie in memory in the order
// the last one happened to be freed, and walking its objects in creation order would jump about.
// It costs a walk of the kept frames of every class that has ever had a megabyte or more; a
// smaller class is left in its order.
void OrderFreeFrames();

}  // namespace engine::detail
