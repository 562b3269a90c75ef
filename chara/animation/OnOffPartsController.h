#pragma once
// Plays a part-visibility animation on a model: each frame, every renderer named by a channel is
// shown or hidden by the channel's state; usually in step with the skin animation.
#include <memory>
#include <vector>

#include "chara/animation/AnimationTrack.h"
#include "chara/animation/IOnOffPartsPlayer.h"
#include "chara/animation/OnOffPartsAnimation.h"
#include "engine/Behaviour.h"
#include "engine/rendering/Renderer.h"

namespace Corvel {

class ActiveRenderers;

class OnOffPartsController : public engine::Behaviour, public IOnOffPartsPlayer {
 public:
  bool enableAnimation = true;
  AnimationTrack animationTrack;
  engine::Ref<OnOffPartsAnimation> currentAnimation;
  engine::Ref<ActiveRenderers> activeRenderers;
  std::vector<engine::Ref<engine::Renderer>> onOffObjects;
  std::vector<int> onOffChannelIndices;

  // Null: false, and the current animation plays on. Another animation restarts the clock;
  // the same one changes nothing. The clock's sync source stays as it was.
  bool PlayAnimation(OnOffPartsAnimation* animation);
  // As PlayAnimation; then the clock follows the source (free-running without one).
  bool PlaySynchedAnimation(OnOffPartsAnimation* animation, std::shared_ptr<IAnimationSyncSource> source);
  // Renderers keep their last state.
  void StopAnimation() { currentAnimation = nullptr; }
  float GetCurrentAnimationFrameRate() const { return currentAnimation ? currentAnimation->frameRate : 30.0F; }

  // As the character animator sees it: anything but a part-visibility animation stops the player.
  bool EnableAnimation() const override { return enableAnimation; }
  void SetEnableAnimation(bool enable) override { enableAnimation = enable; }
  float CurrentFrameRate() const override { return GetCurrentAnimationFrameRate(); }
  void PlaySynchedAnimation(engine::Object* onOffPartsAnimation, std::shared_ptr<IAnimationSyncSource> source) override;
  // The recorded renderers named by the current animation's channels; others are ignored.
  void RegisterChannelNames();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Corvel
