/*
 * Darkens the screen by driving the alpha of one material's blend colour from frame routines. Play
 * switches the kit on, sets the colours with zero alpha and starts FadeIn; Stop starts FadeOut,
 * which switches the kit off again at its end. The two routines meet through doingFadeIn: a
 * fade-out that sees it set gives up without touching the opacity. The manager is reached through
 * one slot, filled in Awake.
 */
#include "battle/presentation/MonopolyActionManager.h"

#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "engine/World.h"
#include "engine/rendering/Renderer.h"
#include "foundation/transform/GUtility.h"

namespace Battle {

namespace {
engine::Ref<MonopolyActionManager>& Slot() {
  static engine::Ref<MonopolyActionManager> slot;
  static engine::ResetHookRegistration reset([] { slot.Reset(); });
  return slot;
}
}  // namespace

MonopolyActionManager* MonopolyActionManager::Instance() { return Slot().Get(); }

void MonopolyActionManager::Awake() { Slot() = this; }

void MonopolyActionManager::OnDestroy() {
  // Another manager may have taken the slot in its own Awake; clearing it regardless would drop
  // that one.
  if (Slot().Get() == this) Slot().Reset();
}

// Finds the blackout object on first use and keeps it, searching under the kit first and the whole
// scene only when that gives nothing. Null when there is no object or no renderer on it.
engine::Material* MonopolyActionManager::BlackoutMaterial() {
  if (!blackout) {
    engine::Transform* found = nullptr;
    if (_MONOPOLY_ACTION_KIT)
      found = Utility::GUtility::SearchTransform(_MONOPOLY_ACTION_KIT->GetTransform(), kBlackoutName, true);
    if (found) blackout = found->GetSceneObject();
    else blackout = engine::SceneObject::Find(kBlackoutName);
  }
  auto* renderer = blackout ? blackout->GetComponent<engine::Renderer>() : nullptr;
  return renderer ? renderer->GetMaterial() : nullptr;
}

float MonopolyActionManager::Opacity() {
  engine::Material* material = BlackoutMaterial();
  return material ? material->GetColor(kBlendColor).a : 0.0f;
}

void MonopolyActionManager::SetOpacity(float opacity) {
  if (engine::Material* material = BlackoutMaterial()) {
    engine::Color c = material->GetColor(kBlendColor);
    c.a = opacity;
    material->SetColor(kBlendColor, c);
  }
}

void MonopolyActionManager::Play(const engine::Color& color, const engine::Color& addColor, float keepTime,
                                 float speed) {
  if (_MONOPOLY_ACTION_KIT) _MONOPOLY_ACTION_KIT->SetActive(true);
  if (_PICKUP_CAMERA) _PICKUP_CAMERA->GetSceneObject()->SetActive(false);
  if (keepTime > 0) blocked = true;
  if (engine::Material* material = BlackoutMaterial()) {
    // Alpha starts at zero because FadeIn raises it; the requested alpha is passed on as its
    // target.
    material->SetColor(kBlendColor, {color.r, color.g, color.b, 0.0f});
    material->SetColor(kAddColor, addColor);
  }
  StartRoutine(FadeIn(color.a, speed));
}

void MonopolyActionManager::Stop() { StartRoutine(FadeOut()); }

engine::Routine MonopolyActionManager::FadeIn(float target, float speed) {
  float opacity = 0.0f;
  doingFadeIn = true;
  SetOpacity(0.0f);
  co_await engine::WaitForNextFrame{};
  while (true) {
    // The step is per frame, not per second. With target 0.5 and speed 0.2 the frames show 0, 0.2,
    // 0.4 and then exactly 0.5, since 0.6 is past the target.
    opacity += speed;
    if (opacity >= target) {
      doingFadeIn = false;
      SetOpacity(target);
      co_return;
    }
    SetOpacity(opacity);
    co_await engine::WaitForNextFrame{};
  }
}

engine::Routine MonopolyActionManager::FadeOut() {
  // Starts from the opacity on screen, so stopping a half-done darkening does not jump. From 0.1
  // the frames show 0.1, 0.06, 0.02 and 0.
  float opacity = Opacity();
  SetOpacity(opacity);
  opacity -= kFadeOutStep;
  co_await engine::WaitForNextFrame{};
  while (true) {
    // A fade-in that started meanwhile owns the darkening now.
    if (doingFadeIn || opacity <= 0) {
      blocked = false;
      if (!doingFadeIn) {
        SetOpacity(0.0f);
        OnFinish();
      }
      co_return;
    }
    SetOpacity(opacity);
    opacity -= kFadeOutStep;
    co_await engine::WaitForNextFrame{};
  }
}

void MonopolyActionManager::OnFinish() {
  if (_MONOPOLY_ACTION_KIT) _MONOPOLY_ACTION_KIT->SetActive(false);
}

ENGINE_REGISTER_TYPE(MonopolyActionManager);

}  // namespace Battle
