/*
 * Chooses a mouth animation from the voice's loudness on a timer and keeps its time on that of the
 * voice. When the timer runs out, the body animation's name selects a set, the audio gives an
 * index, and a changed index starts or stops an animation on the mouth layer. The time override
 * follows in the same frame, so an animation just started is already placed at the voice's
 * position. The last index is the state that links one analysis to the next.
 */
#include "chara/animation/BlendShapeLipSyncher.h"

#include "chara/dynamics/SceneObjectUtil.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(BlendShapeLipSyncher);
ENGINE_REGISTER_TYPE(LipSyncAnimationSetsData);

void BlendShapeLipSyncher::Start() {
  // Comes first because setting the mouth weights needs the morph player and does nothing without
  // it.
  AcquireComponents();
  InitializeMouthObjectWeights();
  lastAnimationIndex = 0;
  timeToNextAnalyze = 0;
}

void BlendShapeLipSyncher::AcquireComponents() {
  engine::SceneObject* object = GetSceneObject();
  SceneObjectUtil::AcquireComponentInChildren(object, charaAnimator, false);
  SceneObjectUtil::AcquireComponentInChildren(object, blendShapeAnimator, false);
  SceneObjectUtil::AcquireComponentInChildren(object, audioClipAnalyzer, true);
  SceneObjectUtil::AcquireComponentInChildren(object, synchedAudioSource, true);
}

void BlendShapeLipSyncher::InitializeMouthObjectWeights() {
  MultiBlendShapeAnimator* player = blendShapeAnimator.Get();
  if (!player) return;
  // Clears the whole layer before raising the matching meshes to 1; in the reverse order all of
  // them would end at 0.
  player->SetAllLayerObjectWeights(blendShapeMouthLayer, 0);
  // Authored patterns go through the kit's bounded search: an invalid one selects no mesh.
  player->SetLayerObjectWeightsByRegularExpression(blendShapeMouthLayer, 1, mouthPartPattern,
                                                   platform::text::RegexOptions::IgnoreCase);
}

void BlendShapeLipSyncher::Update() {
  timeToNextAnalyze -= engine::Time::DeltaTime();
  if (timeToNextAnalyze <= 0) {
    // Adding the interval, rather than assigning it, carries the overshoot along: 0.01 s left and
    // a 0.016 s frame give -0.006, then 0.054. After a long frame the timer can stay below 0, and
    // the next frames each analyse once until it has caught up.
    timeToNextAnalyze += analyzeInterval;
    AnalyzeAudioAndUpdateAnimation();
  }
  UpdateLipSyncAnimationTime();
}

void BlendShapeLipSyncher::UpdateLipSyncAnimationTime() {
  engine::AudioSource* source = synchedAudioSource.Get();
  MultiBlendShapeAnimator* player = blendShapeAnimator.Get();
  if (source && player && source->IsPlaying()) player->OverrideAnimationTime(blendShapeMouthLayer, source->Time());
}

std::string BlendShapeLipSyncher::GetBaseAnimationName() const {
  if (const CharaAnimator* animator = charaAnimator.Get())
    if (auto source = animator->ActiveAnimationSource()) {
      std::string name = source->Name();
      if (!name.empty()) return name;
    }
  if (const MultiBlendShapeAnimator* player = blendShapeAnimator.Get())
    for (int layer = blendShapeMouthLayer - 1; layer >= 0; --layer)
      if (const MorphAnimation* active = player->GetActiveAnimation(layer)) return active->Name();
  return {};
}

int BlendShapeLipSyncher::GetAnimationSetIndex() const {
  if (lipSyncAnimationSets.empty()) return -1;
  const std::string name = GetBaseAnimationName();
  for (size_t i = 0; i < lipSyncAnimationSets.size(); ++i)
    if (lipSyncAnimationSets[i].baseAnimation == name) return static_cast<int>(i);
  // Returned without a range check, which SetLipSyncAnimation makes; a value of -1 makes the
  // analysis skip unmatched names.
  return defaultSet;
}

int BlendShapeLipSyncher::GetAnimationIndexFromAudio() {
  engine::AudioSource* source = synchedAudioSource.Get();
  // A voice that is not playing counts as silence, so the next analysis fades the mouth animation
  // out.
  if (!source || !source->IsPlaying()) return 0;
  engine::AudioClip* clip = source->Clip();
  if (!audioClipAnalyzer) return 0;
  const int window = AudioClipMagnitudeToIndex::TimeToSamples(clip, analyzeInterval);
  return audioClipAnalyzer->GetTargetIndexFromAudioClip(clip, source->TimeSamples(), source->Loop(), window);
}

void BlendShapeLipSyncher::AnalyzeAudioAndUpdateAnimation() {
  const int set = GetAnimationSetIndex();
  if (set == -1) return;
  const int index = GetAnimationIndexFromAudio();
  // Acts only on a change, so a steady loudness does not restart the fade at each analysis.
  if (index != lastAnimationIndex) SetLipSyncAnimation(set, index);
}

void BlendShapeLipSyncher::SetLipSyncAnimation(int setIndex, int animationIndex) {
  // Recorded before the checks, so an index the set cannot serve is not tried again at each
  // analysis. With one animation in the set, index 2 leaves the layer as it is.
  lastAnimationIndex = animationIndex;
  MultiBlendShapeAnimator* player = blendShapeAnimator.Get();
  if (!player) return;
  if (animationIndex == 0) {
    player->StopAnimation(blendShapeMouthLayer, endFadeTime);
    return;
  }
  if (animationIndex < 0 || setIndex < 0 || setIndex >= static_cast<int>(lipSyncAnimationSets.size())) return;
  const LipSyncAnimationSet& set = lipSyncAnimationSets[static_cast<size_t>(setIndex)];
  if (static_cast<int>(set.lipSyncAnimations.size()) < animationIndex) return;
  player->PlayAnimation(blendShapeMouthLayer, set.lipSyncAnimations[static_cast<size_t>(animationIndex - 1)].Get(),
                        startFadeTime, true, nullptr);
}

}  // namespace Corvel
