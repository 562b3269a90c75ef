#pragma once
// GAME_ADDRESS_SANITIZER is defined in builds under the address sanitizer. Memory kept for reuse
// (the engine's pool, the game's spare blocks) then goes to the heap instead, so that a use after
// free or a leak is still reported.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAME_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(GAME_ADDRESS_SANITIZER)
#define GAME_ADDRESS_SANITIZER 1
#endif
