/*
 * Mixes the animations of several layers into one array of target weights per mesh and hands the
 * result to the renderers. Initialize sizes the working weights and each layer's object weights
 * from the blend shape set, so one mesh index fits all three. The play, stop, pause and weight
 * methods change layer state, which the next UpdateAnimation works from. There the layers are
 * stepped, the working weights cleared, and BlendLayer lays each layer over the result of the
 * earlier ones.
 */
#include "chara/animation/MultiBlendShapeAnimator.h"

#include "chara/dynamics/SceneObjectUtil.h"
#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(MultiBlendShapeAnimator);

void MultiBlendShapeAnimator::Initialize() {
  blendShapeSet.RebuildDictionaries();
  workingTargetWeights.assign(static_cast<size_t>(blendShapeSet.BaseObjectCount()), {});
  // A negative target count is taken as no targets.
  for (int i = 0; i < blendShapeSet.BaseObjectCount(); ++i)
    workingTargetWeights[static_cast<size_t>(i)].weights.assign(
        static_cast<size_t>(std::max(blendShapeSet.GetTargetCount(i), 0)), 0.0F);
  // Emptied first so that SetLayerCount cannot return early and keep layers sized for an earlier
  // state of the set.
  animationLayers.clear();
  SetLayerCount(initialLayerCount);
}

void MultiBlendShapeAnimator::SetLayerCount(int count) {
  // An equal count keeps the layers and what they are playing. Any other count discards them all,
  // including their weights and pauses.
  if (!animationLayers.empty() && LayerCount() == count) return;
  animationLayers.clear();
  for (int i = 0; i < count; ++i) animationLayers.emplace_back(blendShapeSet.BaseObjectCount());
}

// The pointer refers into the vector, so it must not be kept across a SetLayerCount that rebuilds
// the layers or across Initialize.
MorphAnimationLayer* MultiBlendShapeAnimator::GetLayer(int layer) {
  return Valid(layer) ? &animationLayers[static_cast<size_t>(layer)] : nullptr;
}

bool MultiBlendShapeAnimator::PlayAnimation(int layer, MorphAnimation* animation, float crossFadeTime, bool looping,
                                            std::shared_ptr<IAnimationSyncSource> syncSource) {
  if (!Valid(layer)) return false;
  animationLayers[static_cast<size_t>(layer)].CrossFadeAnimation(animation, crossFadeTime, looping, std::move(syncSource));
  // Switches LateUpdate's work back on if it was off, as the new fade would not advance otherwise.
  // Stopping an animation does not switch it off again.
  enableAnimation = true;
  return true;
}

void MultiBlendShapeAnimator::StopAnimation(int layer, float fadeOutTime) {
  if (!Valid(layer)) return;
  MorphAnimationLayer& target = animationLayers[static_cast<size_t>(layer)];
  if (fadeOutTime > 0)
    target.FadeOutAnimation(fadeOutTime);
  else
    target.StopAnimation();
}

// Stops without a fade. The mesh weights change only at the next UpdateAnimation, which finds no
// animation to blend and writes zeros.
void MultiBlendShapeAnimator::StopAllAnimation() {
  for (MorphAnimationLayer& layer : animationLayers) layer.StopAnimation();
}

MorphAnimation* MultiBlendShapeAnimator::GetActiveAnimation(int layer) const {
  return Valid(layer) ? animationLayers[static_cast<size_t>(layer)].GetActiveAnimation() : nullptr;
}

void MultiBlendShapeAnimator::SetAllLayerObjectWeights(int layer, float weight) {
  if (!Valid(layer)) return;
  for (float& w : animationLayers[static_cast<size_t>(layer)].objectWeights) w = weight;
}

void MultiBlendShapeAnimator::SetLayerObjectWeightsByRegularExpression(int layer, float weight, std::string_view pattern,
                                                                       platform::text::RegexOptions options) {
  if (!Valid(layer)) return;
  std::vector<std::string> names;
  names.reserve(static_cast<size_t>(blendShapeSet.BaseObjectCount()));
  for (int i = 0; i < blendShapeSet.BaseObjectCount(); ++i) {
    const engine::SkinnedMeshRenderer* renderer = blendShapeSet.GetRenderer(i);
    // A missing renderer still takes a place in the list, so that matches, meshes and object
    // weights share one index.
    names.push_back(renderer ? renderer->Name() : std::string());
  }
  const std::vector<bool> matches = SceneObjectUtil::MatchNames(pattern, options, names);
  std::vector<float>& weights = animationLayers[static_cast<size_t>(layer)].objectWeights;
  // A pattern may also match the empty name of a missing renderer, hence the second test.
  for (size_t i = 0; i < matches.size() && i < weights.size(); ++i)
    if (matches[i] && blendShapeSet.GetRenderer(static_cast<int>(i))) weights[i] = weight;
}

void MultiBlendShapeAnimator::OverrideAnimationTime(int layer, float time) {
  if (!Valid(layer)) return;
  MorphAnimationLayer& target = animationLayers[static_cast<size_t>(layer)];
  target.isOverridingAnimationTime = true;
  target.overriddenAnimationTime = time;
}

// The tracks' clocks are not held by an override, so the reported time returns to the main track's
// clock and may jump.
void MultiBlendShapeAnimator::StopOverridingAnimationTime(int layer) {
  if (Valid(layer)) animationLayers[static_cast<size_t>(layer)].isOverridingAnimationTime = false;
}

bool MultiBlendShapeAnimator::IsAnimationPaused(int layer) const {
  return Valid(layer) && animationLayers[static_cast<size_t>(layer)].isPaused;
}

void MultiBlendShapeAnimator::SetAnimationPaused(int layer, bool pause) {
  if (Valid(layer)) animationLayers[static_cast<size_t>(layer)].isPaused = pause;
}

void MultiBlendShapeAnimator::SetAnimationPaused(bool pause) {
  for (MorphAnimationLayer& layer : animationLayers) layer.isPaused = pause;
}

float MultiBlendShapeAnimator::GetAnimationTime(int layer) const {
  return Valid(layer) ? animationLayers[static_cast<size_t>(layer)].GetAnimationTime() : 0.0F;
}

void MultiBlendShapeAnimator::SetAnimationTime(int layer, float time) {
  if (Valid(layer)) animationLayers[static_cast<size_t>(layer)].SetAnimationTime(time);
}

// Lays one layer over the working weights, track by track in slot order. The strength is the
// product of layer, track and object weight, and a strength of 0.001 or less is skipped as having
// no visible share. The early returns also leave out the layer's second track if it has not been
// reached, while values already mixed in stay.
void MultiBlendShapeAnimator::BlendLayer(const MorphAnimationLayer& layer) {
  for (const MorphAnimationLayer::Track& track : layer.tracks) {
    const MorphAnimation* animation = track.animation.Get();
    if (!animation) continue;
    const float t = track.animationTrack.currentTime;
    const float w = layer.weight * track.weight;
    if (w <= 0.001F) continue;
    for (const MorphAnimation::MorphObjectWeightAnimation& object : animation->morphObjectAnimations) {
      const int mesh = blendShapeSet.GetBaseObjectIndex(object.baseObjectName);
      // An unknown mesh or target ends this layer's blending for the frame.
      if (mesh < 0 || static_cast<size_t>(mesh) >= workingTargetWeights.size()) return;
      const float objectWeight =
          static_cast<size_t>(mesh) < layer.objectWeights.size() ? layer.objectWeights[static_cast<size_t>(mesh)] : 1.0F;
      const float a = w * objectWeight;
      if (a <= 0.001F) continue;
      std::vector<float>& working = workingTargetWeights[static_cast<size_t>(mesh)].weights;
      for (const MorphAnimation::MorphTargetWeightAnimation& target : object.morphTargetAnimations) {
        const int index = blendShapeSet.GetTargetIndex(mesh, target.targetName);
        if (index < 0) return;
        // A target of another mesh beyond this mesh's targets is skipped.
        if (static_cast<size_t>(index) >= working.size()) continue;
        float& value = working[static_cast<size_t>(index)];
        // A linear mix with what earlier layers left: with a = 0.5, a target value of 1 and 0.4
        // already there, the result is 0.5 + 0.2 = 0.7. At a = 1 the earlier value is replaced, so
        // later layers win over earlier ones.
        value = a * target.GetValueAt(t) + (1 - a) * value;
      }
    }
  }
}

void MultiBlendShapeAnimator::UpdateAnimation() {
  for (MorphAnimationLayer& layer : animationLayers) layer.Update();
  // The mix in BlendLayer reads the old value, so without this the last frame's weights would leak
  // into the new ones, and targets no longer animated would never return to 0.
  for (TargetWeights& mesh : workingTargetWeights) std::fill(mesh.weights.begin(), mesh.weights.end(), 0.0F);
  for (const MorphAnimationLayer& layer : animationLayers) BlendLayer(layer);
  for (size_t m = 0; m < workingTargetWeights.size(); ++m) {
    engine::SkinnedMeshRenderer* renderer = blendShapeSet.GetRenderer(static_cast<int>(m));
    if (!renderer) continue;
    const std::vector<float>& weights = workingTargetWeights[m].weights;
    // Every target is written, including those at 0, so a weight set on the renderer from
    // elsewhere is overwritten. A working weight of 0.7 goes out as 70.
    for (size_t t = 0; t < weights.size(); ++t)
      renderer->SetBlendShapeWeight(static_cast<int>(t), weights[t] * EngineBlendShapeWeightMax);
  }
}

}  // namespace Corvel
