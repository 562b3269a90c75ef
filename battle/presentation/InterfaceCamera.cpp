/*
 * Builds an orthographic camera for the UI layer, attaches a canvas to it when one is given, and
 * keeps its view matched to the screen size. Create fits the camera once before the canvas is
 * attached; Update repeats the check so that a resize is followed.
 */
#include "battle/presentation/InterfaceCamera.h"

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

namespace Battle::Presentation {

engine::Camera* InterfaceCamera::Create(engine::Canvas* canvas) {
  auto* object = engine::SceneObject::Create("UICamera");
  object->SetLayer(kUILayer);
  auto* camera = object->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetClearFlags(engine::CameraClearFlags::Depth);
  // The mask has a single bit, so objects on other layers are not drawn.
  camera->SetCullingMask(1 << kUILayer);
  camera->SetDepth(10);
  camera->SetNearClipPlane(0.3f);
  camera->SetFarClipPlane(kDistance * 10);
  object->AddComponent<InterfaceCamera>()->Fit();
  if (canvas) {
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(kDistance);
  }
  return camera;
}

void InterfaceCamera::Fit() {
  const int width = engine::Screen::Width();
  const int height = engine::Screen::Height();
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  // A root canvas in a screen mode spans (0, 0) to (width, height) in world units.
  if (auto* camera = GetSceneObject()->GetComponent<engine::Camera>()) camera->SetOrthographicSize(height * 0.5f);
  // At 1920 x 1080 the half-height is 540 and the camera sits at (960, 540), so the view is
  // centred on the canvas.
  GetTransform()->SetPosition({width * 0.5f, height * 0.5f, -kDistance});
}

void InterfaceCamera::Update() { Fit(); }

ENGINE_REGISTER_TYPE(InterfaceCamera);

}  // namespace Battle::Presentation
