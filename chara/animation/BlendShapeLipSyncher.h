#pragma once
// Lip sync from the voice's loudness: every analysis interval the window of the voice clip at
// its playback position is measured and its index (0 silent, then 1, 2, ...) picks the mouth
// animation of the set named like the body animation playing; the animation plays on the
// morph player's mouth layer, which reports the voice's time while it plays.
#include <string>
#include <vector>

#include "chara/animation/AudioClipMagnitudeToIndex.h"
#include "chara/animation/CharaAnimator.h"
#include "chara/animation/MorphAnimation.h"
#include "chara/animation/MultiBlendShapeAnimator.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/RecordList.h"
#include "engine/RefList.h"
#include "engine/audio/AudioSource.h"

namespace Corvel {

class BlendShapeLipSyncher : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.BlendShapeLipSyncher";

  struct LipSyncAnimationSet {
    std::string baseAnimation;
    // Entry 0 plays for index 1, entry 1 for index 2, ...
    engine::RefList<MorphAnimation> lipSyncAnimations;
    static void VisitFields(auto& self, auto&& field) {
      field("baseAnimation", self.baseAnimation);
      field("lipSyncAnimations", self.lipSyncAnimations);
    }
  };

  void AcquireComponents();
  void InitializeMouthObjectWeights();
  std::string GetBaseAnimationName() const;
  // -1 without sets; the set named like the body animation, else `defaultSet`.
  int GetAnimationSetIndex() const;
  int GetAnimationIndexFromAudio();
  void SetLipSyncAnimation(int setIndex, int animationIndex);
  void AnalyzeAudioAndUpdateAnimation();
  void UpdateLipSyncAnimationTime();

  engine::Ref<CharaAnimator> charaAnimator;
  engine::Ref<MultiBlendShapeAnimator> blendShapeAnimator;
  int blendShapeMouthLayer = 2;
  float startFadeTime = 0.25F;
  float endFadeTime = 0.5F;
  std::string mouthPartPattern = ".*_Mth.*";
  engine::RecordList<LipSyncAnimationSet> lipSyncAnimationSets;
  int defaultSet = 0;
  engine::Ref<engine::AudioSource> synchedAudioSource;
  engine::Ref<AudioClipMagnitudeToIndex> audioClipAnalyzer;
  float analyzeInterval = 0.06F;
  int lastAnimationIndex = 0;
  float timeToNextAnalyze = 0;

  static void DescribeFields(auto& f) {
    f.Field("charaAnimator", &BlendShapeLipSyncher::charaAnimator);
    f.Field("blendShapeAnimator", &BlendShapeLipSyncher::blendShapeAnimator);
    f.Field("blendShapeMouthLayer", &BlendShapeLipSyncher::blendShapeMouthLayer);
    f.Field("startFadeTime", &BlendShapeLipSyncher::startFadeTime);
    f.Field("endFadeTime", &BlendShapeLipSyncher::endFadeTime);
    f.Field("mouthPartPattern", &BlendShapeLipSyncher::mouthPartPattern);
    f.Field("lipSyncAnimationSets", &BlendShapeLipSyncher::lipSyncAnimationSets);
    f.Field("defaultSet", &BlendShapeLipSyncher::defaultSet);
    f.Field("synchedAudioSource", &BlendShapeLipSyncher::synchedAudioSource);
    f.Field("audioClipAnalyzer", &BlendShapeLipSyncher::audioClipAnalyzer);
    f.Field("analyzeInterval", &BlendShapeLipSyncher::analyzeInterval);
  }

 protected:
  void Start() override;
  void Update() override;
};

// The kit's lip-sync data asset: a character's sets.
class LipSyncAnimationSetsData : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Corvel.LipSyncAnimationSetsData";
  engine::RecordList<BlendShapeLipSyncher::LipSyncAnimationSet> data;
  static void DescribeFields(auto& f) { f.Field("data", &LipSyncAnimationSetsData::data); }
};

}  // namespace Corvel
