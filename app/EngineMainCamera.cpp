/*
 * Gives the scene object of the engine's main camera, or null without one, and fills the service
 * slot only while it is empty.
 */
#include "app/EngineMainCamera.h"

#include <memory>

#include "app/ServiceSlot.h"
#include "engine/rendering/Camera.h"

namespace app {

engine::SceneObject* EngineMainCamera::mainCamera() {
  engine::Camera* camera = engine::Camera::Main();
  return camera ? camera->GetSceneObject() : nullptr;
}

void EngineMainCamera::Install() {
  if (!ServiceSlot<IMainCamera>::Get()) ServiceSlot<IMainCamera>::Set(std::make_shared<EngineMainCamera>());
}

}  // namespace app
