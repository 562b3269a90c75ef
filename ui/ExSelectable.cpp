/*
 * Plays a short flash over a selected button by growing and darkening a mirror copy of its image.
 * The start method drops the request unless button, image and routine host are all there, then the
 * routine makes the copy, drives it frame by frame and destroys it.
 */
#include "ui/ExSelectable.h"

#include "app/ILobbyServices.h"
#include "app/ServiceSlot.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "ui/MirrorImage.h"

namespace BaseSystem::EngineExtensions {

void ExSelectable::StartSelectedAnimation(engine::Selectable*, engine::Selectable* button, float animationScalePercentage) {
  if (!engine::IsAlive(button)) return;
  engine::Image* image = button->GetImage();
  if (!image) return;
  app::ILobbyServices* lobby = app::ServiceSlot<app::ILobbyServices>::Get();
  engine::Behaviour* host = lobby ? lobby->RoutineHost() : nullptr;
  if (!engine::IsAlive(host)) return;
  host->StartRoutine(SelectedAnimationRoutine(button, image, animationScalePercentage));
}

// The button and image come by value as Refs, because the coroutine keeps using its parameters
// after the caller has returned.
engine::Routine ExSelectable::SelectedAnimationRoutine(engine::Ref<engine::Selectable> button, engine::Ref<engine::Image> image,
                                                       float animationScalePercentage) {
  app::ILobbyServices* lobby = app::ServiceSlot<app::ILobbyServices>::Get();
  if (!lobby || !button) co_return;
  engine::SceneObject* made = lobby->InstantiateTemplate("MirrorImage", button->GetTransform());
  engine::Ref<BaseSystem::UI::MirrorImage> copy = made ? made->GetComponent<BaseSystem::UI::MirrorImage>() : nullptr;
  if (!copy) co_return;
  copy->SetSourceImage(image.Get());
  float t = 0;
  co_await engine::WaitForNextFrame{};
  // The copy hangs under the button and can be destroyed with it, so it is tested again after each
  // wait.
  while (copy) {
    t += engine::Time::DeltaTime();
    copy->SetColor(engine::Color::Lerp(engine::Color(0.7F, 0.7F, 0.5F, 1), engine::Color::black, t * 2));
    // With a percentage of 0.5, the last step at t = 0.5 gives about 1.225 in width and 1.25 in
    // height.
    copy->GetTransform()->SetLocalScale(
        engine::Vector3(1 + 0.9F * t * animationScalePercentage, 1 + t * animationScalePercentage, 1));
    if (t >= 0.5F) {
      engine::Destroy(copy->GetSceneObject());
      co_return;
    }
    co_await engine::WaitForNextFrame{};
  }
}

}  // namespace BaseSystem::EngineExtensions
