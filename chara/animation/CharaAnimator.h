#pragma once
// Plays a character's animations by name. A named animation is a bundle: the skin clip, played
// by the skin animator, whose layer clock the bundle's facial morph, part visibility and
// camera animation follow, so body, face, visible parts and camera stay on one clock. Plays go
// through an action queue so that one-shots can return to what played before. The late step
// re-applies part scales, then steps the constraints and the spring bones.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chara/animation/ActionQueue.h"
#include "chara/animation/AssetSetDatabase.h"
#include "chara/animation/CharaAnimationSet.h"
#include "chara/animation/ComponentInterfaceRef.h"
#include "chara/animation/ICameraAnimationPlayer.h"
#include "chara/animation/IOnOffPartsPlayer.h"
#include "chara/animation/ISkinAnimator.h"
#include "engine/Behaviour.h"
#include "engine/rendering/Renderer.h"

namespace Corvel {

class BlendShapeSet;
class CharaPartsScaler;
class ConstraintController;
class MultiBlendShapeAnimator;
class SpringManager;

class CharaAnimator : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.CharaAnimator";
  static constexpr int kSkinLayerCount = 2;
  static constexpr float kDefaultFrameRate = 30;

  CharaAnimator();
  ~CharaAnimator() override;

  // --- playing ------------------------------------------------------------------------------
  void PlayAnimation(int inLayer, std::string_view inAnimName, bool inCrossFade);
  // Clears the queue (ending the running play) and plays at once. The animation already
  // playing continues where it is unless asked to restart.
  void PlayAnimation(int inLayer, std::string_view inAnimName, engine::WrapMode inWrapMode, bool inCrossFade,
                     bool inRestartIfPlaying);
  // Starts once the plays before it have finished (near their end), at once on an idle queue.
  void QueueAnimation(int inLayer, std::string_view inAnimName, engine::WrapMode inWrapMode, bool inCrossFade);
  // A one-shot, then back to what played before (nothing queued when nothing played).
  void PlayAnimationAndReturnToPrevious(int inLayer, std::string_view inAnimName, engine::WrapMode inPreviousWrapMode,
                                        bool inCrossFade);
  // Speed 0 on layer 0; the next play restores the speed.
  void PauseAnimation();
  // A finished animation is played again and held at the requested frame.
  void SetAnimationTime(float inTime);
  void SetNormalizedAnimationTime(float inNormalizedTime);
  // Counts as over a cross-fade time before the end of a clip that does not loop.
  bool IsAnimationPlaying(std::string_view inAnimationName) const;

  // --- state --------------------------------------------------------------------------------
  std::shared_ptr<IAnimationSyncSource> ActiveAnimationSource() const;
  std::vector<std::string> GetAnimationNames() const;
  // None without a morph player.
  BlendShapeSet* GetBlendShapeSet() const;
  AssetSetDatabase<CharaAnimationAsset>& AnimationDatabase() { return animationDatabase; }
  ISkinAnimator& SkinAnimator() const { return *skinAnimator; }
  ActionQueue* AnimationQueue() const { return animationQueue.Get(); }
  bool EnableCameraAnimation() const;
  void SetEnableCameraAnimation(bool enable);
  bool EnableMorphAnimation() const;
  void SetEnableMorphAnimation(bool enable);
  bool EnableOnOffAnimation() const;
  void SetEnableOnOffAnimation(bool enable);
  // The part-visibility player's, else the camera animator's, else 30.
  float AnimationFrameRate() const;

  // --- sets ---------------------------------------------------------------------------------
  bool HasAnimationSet(const CharaAnimationSet* set) const { return animationDatabase.HasSet(set); }
  // False for none or a set whose name is already loaded.
  bool AddAnimationSet(CharaAnimationSet* newSet);
  CharaAnimationSet* RemoveAnimationSet(std::string_view setName);
  void RemoveAllAnimationSets();

  // --- settings -----------------------------------------------------------------------------
  std::string initialAnimationName;
  engine::WrapMode initialAnimationWrapMode = engine::WrapMode::Default;
  float crossFadeTime = 0.3F;
  float animationSpeed = 1;
  AssetSetDatabase<CharaAnimationAsset> animationDatabase;
  std::unique_ptr<ISkinAnimator> skinAnimator;
  engine::Ref<MultiBlendShapeAnimator> multiBlendShapeAnimator;
  ComponentInterfaceRef<IOnOffPartsPlayer> onOffController;
  ComponentInterfaceRef<ICameraAnimationPlayer> cameraAnimator;
  engine::Ref<SpringManager> springManager;
  engine::Ref<ConstraintController> constraintController;
  engine::Ref<ActionQueue> animationQueue;
  engine::Ref<CharaPartsScaler> partsScaler;
  std::vector<engine::Ref<CharaAnimationSet>> initialAnimationSets;

  static void DescribeFields(auto& f) {
    f.Field("initialAnimationName", &CharaAnimator::initialAnimationName);
    f.Field("crossFadeTime", &CharaAnimator::crossFadeTime);
    f.Field("animationSpeed", &CharaAnimator::animationSpeed);
  }

  // Whether a renderer of that name is hidden at creation ("mesh…_1", "msh…_1", "…_face_opt").
  static bool IsUnwantedPartName(std::string_view rendererName);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<IAnimationSyncSource> InternalPlayAnimation(int layer, std::string_view name,
                                                              engine::WrapMode wrapMode, bool crossFade);
  std::unique_ptr<GameAction> MakePlayAction(int layer, std::string_view name, engine::WrapMode wrapMode,
                                             bool crossFade, bool restart);
  std::vector<engine::Renderer*> AllRenderers() const;
  void HideUnwantedParts();
};

// Makes its own character mirror another character's animation, frame by frame.
class MatchAnimationToCharacter : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.MatchAnimationToCharacter";

  engine::Ref<CharaAnimator> sourceAnimator;
  engine::Ref<CharaAnimator> selfAnimator;

  static void DescribeFields(auto& f) { f.Field("sourceAnimator", &MatchAnimationToCharacter::sourceAnimator); }

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Corvel
