#pragma once
// One named character animation (a skin clip, which names it, with the facial morph, part
// visibility and camera animations and the spring bones it drives), and the named sets of them.
#include <memory>
#include <string>
#include <vector>

#include "chara/animation/AssetSetDatabase.h"
#include "chara/animation/MorphAnimation.h"
#include "chara/dynamics/CharaAnimatedDynamicsBonesList.h"
#include "engine/Object.h"
#include "engine/animation/AnimationClip.h"

namespace Corvel {

struct CharaAnimationAsset {
  engine::Ref<engine::AnimationClip> skinAnimation;
  engine::Ref<MorphAnimation> blendShapeAnimation;
  // The part-visibility and camera animation assets, played by their own players.
  engine::Ref<engine::Object> onOffPartsAnimation;
  engine::Ref<engine::Object> cameraAnimation;
  engine::Ref<CharaAnimatedDynamicsBonesList> animatedDynamicsBones;

  // Empty without a skin clip.
  std::string Name() const { return skinAnimation ? skinAnimation->Name() : std::string(); }
};

class CharaAnimationSet : public engine::Object, public IAssetSet<CharaAnimationAsset> {
 public:
  static constexpr const char* kTypeName = "Corvel.CharaAnimationSet";
  CharaAnimationSet() = default;
  explicit CharaAnimationSet(std::string name) : engine::Object(std::move(name)) {}

  std::string GetName() const override { return Name(); }
  int GetAssetCount() const override { return static_cast<int>(animations.size()); }
  std::string GetAssetName(int index) const override;
  CharaAnimationAsset* GetAsset(int index) const override;

  // Null entries are allowed and skipped.
  std::vector<std::unique_ptr<CharaAnimationAsset>> animations;
};

// The viewers' catalogue of loadable sets.
class AnimationSetList : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Corvel.AnimationSetList";
  std::vector<engine::Ref<CharaAnimationSet>> animationSets;
};

}  // namespace Corvel
