/*
 * Drives renderer visibility from the current animation. Choosing an animation matches its channel
 * names to renderers once and keeps the hits in two parallel lists; each update then advances the
 * clock, turns its time into one frame and applies each matched channel's state at that frame.
 * Start matches again, because an animation chosen before the renderers were known has no matches
 * yet.
 */
#include "chara/animation/OnOffPartsController.h"

#include "chara/animation/ActiveRenderers.h"
#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(OnOffPartsController);

void OnOffPartsController::Start() {
  animationTrack = AnimationTrack{};
  activeRenderers = GetSceneObject()->GetComponent<ActiveRenderers>();
  RegisterChannelNames();
}

void OnOffPartsController::RegisterChannelNames() {
  onOffObjects.clear();
  onOffChannelIndices.clear();
  if (!currentAnimation || !activeRenderers) return;
  const std::vector<std::string>& names = currentAnimation->ChannelNames();
  for (size_t i = 0; i < names.size(); ++i) {
    if (engine::Renderer* renderer = activeRenderers->FindRendererByName(names[i])) {
      onOffObjects.emplace_back(renderer);
      // Keeps the channel's own index, since unmatched names are skipped: if the second of three
      // channels has no renderer, the indices are 0 and 2.
      onOffChannelIndices.push_back(static_cast<int>(i));
    }
  }
}

bool OnOffPartsController::PlayAnimation(OnOffPartsAnimation* animation) {
  if (!animation) return false;
  enableAnimation = true;
  if (animation != currentAnimation.Get()) {
    currentAnimation = animation;
    RegisterChannelNames();
    animationTrack.Restart();
  }
  return true;
}

bool OnOffPartsController::PlaySynchedAnimation(OnOffPartsAnimation* animation,
                                                std::shared_ptr<IAnimationSyncSource> source) {
  if (!PlayAnimation(animation)) return false;
  animationTrack.SyncToAnimation(std::move(source));
  return true;
}

void OnOffPartsController::Update() {
  if (!currentAnimation || !enableAnimation) return;
  animationTrack.Update(currentAnimation.Get());
  const int frame = currentAnimation->RoundTimeToFrame(animationTrack.currentTime);
  for (size_t i = 0; i < onOffObjects.size(); ++i) {
    engine::Renderer* renderer = onOffObjects[i].Get();
    // A renderer may have gone since it was matched; its slot stays so that both lists remain
    // aligned.
    if (!renderer) continue;
    const int state = currentAnimation->GetValueAtFrame(onOffChannelIndices[i], frame);
    // -1 means the channel has no state to give, so the renderer is left as it is.
    if (state != -1 && renderer->Enabled() != (state != 0)) renderer->SetEnabled(state != 0);
  }
}

void OnOffPartsController::PlaySynchedAnimation(engine::Object* onOffPartsAnimation,
                                                std::shared_ptr<IAnimationSyncSource> source) {
  // The cast also gives null for a null object, so passing null stops the player. The typed
  // pointer selects the other overload, so this does not call itself.
  if (auto* animation = dynamic_cast<OnOffPartsAnimation*>(onOffPartsAnimation))
    PlaySynchedAnimation(animation, std::move(source));
  else
    StopAnimation();
}

}  // namespace Corvel
