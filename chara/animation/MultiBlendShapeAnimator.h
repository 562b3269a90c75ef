#pragma once
// The component on a character's root that plays morph animations on several layers at once
// (facial expression on 0, lip sync on 2, ...), blends the layers in order and writes the
// weights to the meshes every frame. It runs in LateUpdate, after the frame's skin animation
// has advanced, so layers synched to it read this frame's time.
//
// The set is authored with the model; filled by code, call Initialize after filling it.
#include <string_view>
#include <vector>

#include "chara/animation/BlendShapeSet.h"
#include "chara/animation/MorphAnimationLayer.h"
#include "engine/Behaviour.h"
#include "platform/text/RegexOptions.h"

namespace Corvel {

class MultiBlendShapeAnimator : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.MultiBlendShapeAnimator";
  static constexpr float EngineBlendShapeWeightMax = 100;

  struct TargetWeights {
    std::vector<float> weights;  // 0..1, one per target
  };

  BlendShapeSet& BlendShapes() { return blendShapeSet; }
  const BlendShapeSet& BlendShapes() const { return blendShapeSet; }

  // The start-up: the set's maps, one working weight per target, the initial layers (new ones).
  void Initialize();
  // New empty layers unless there are already that many.
  void SetLayerCount(int count);
  int LayerCount() const { return static_cast<int>(animationLayers.size()); }
  // Null out of range.
  MorphAnimationLayer* GetLayer(int layer);

  // Every operation given a layer out of range does nothing or answers false, none or 0.
  bool PlayAnimation(int layer, MorphAnimation* animation, float crossFadeTime, bool looping,
                     std::shared_ptr<IAnimationSyncSource> syncSource);
  // A fade out over the seconds when above 0, else at once.
  void StopAnimation(int layer, float fadeOutTime);
  void StopAllAnimation();
  MorphAnimation* GetActiveAnimation(int layer) const;
  void SetAllLayerObjectWeights(int layer, float weight);
  // The meshes whose object names the expression finds (the kit's bounded search: an invalid or
  // too long pattern finds none) take the weight; the others keep theirs.
  void SetLayerObjectWeightsByRegularExpression(int layer, float weight, std::string_view pattern,
                                                platform::text::RegexOptions options);
  // The layer reports this time until stopped; blending keeps each track's own clock.
  void OverrideAnimationTime(int layer, float time);
  void StopOverridingAnimationTime(int layer);
  bool IsAnimationPaused(int layer) const;
  void SetAnimationPaused(int layer, bool pause);
  void SetAnimationPaused(bool pause);
  float GetAnimationTime(int layer) const;
  void SetAnimationTime(int layer, float time);

  // One frame's work: layers stepped, blended in order and written × 100.
  void UpdateAnimation();

  bool enableAnimation = true;
  int initialLayerCount = 3;
  BlendShapeSet blendShapeSet;
  std::vector<MorphAnimationLayer> animationLayers;
  std::vector<TargetWeights> workingTargetWeights;

  static void DescribeFields(auto& f) {
    f.Field("enableAnimation", &MultiBlendShapeAnimator::enableAnimation);
    f.Field("initialLayerCount", &MultiBlendShapeAnimator::initialLayerCount);
  }

 protected:
  void Awake() override { Initialize(); }
  void LateUpdate() override {
    if (enableAnimation) UpdateAnimation();
  }

 private:
  bool Valid(int layer) const { return layer >= 0 && layer < LayerCount(); }
  void BlendLayer(const MorphAnimationLayer& layer);
};

}  // namespace Corvel
