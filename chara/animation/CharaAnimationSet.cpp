/*
 * Both lookups are bounds-checked: a negative or too large index and a null entry alike give null,
 * or an empty name.
 */
#include "chara/animation/CharaAnimationSet.h"

namespace Corvel {

std::string CharaAnimationSet::GetAssetName(int index) const {
  const CharaAnimationAsset* asset = GetAsset(index);
  return asset ? asset->Name() : std::string();
}

CharaAnimationAsset* CharaAnimationSet::GetAsset(int index) const {
  return index >= 0 && index < GetAssetCount() ? animations[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace Corvel
