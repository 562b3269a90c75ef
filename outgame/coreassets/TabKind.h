#pragma once
#include <cstdint>

namespace OutGame::CoreAssets {

// The tabs of the core-asset screen; the first three share the values of GameDefine::CoreAssetType.
enum class TabKind : int32_t { Unknown = -1, Character = 0, Buddy = 1, Soulbrand = 2, Storage = 3 };

}  // namespace OutGame::CoreAssets
