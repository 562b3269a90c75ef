#pragma once
#include <functional>

#include "engine/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Camera.h"

namespace OutGame::CoreAssets {

// Points the model camera at the head of the character model the main visual shows.
class CoreAssetCharacterCameraControll : public engine::Behaviour {
 public:
  static constexpr const char* CAMERATARGET_NAME = "joint_Head";

  engine::Vector3 cameraOffset;
  engine::Ref<engine::Camera> modelCamera;

  engine::Camera* ModelCamera() const { return modelCamera.Get(); }
  engine::Transform* target() const { return target_.Get(); }

  // At the head's world position plus the offset, once the search ends.
  void SetCameraPosition(engine::Transform* modelRoot);
  // Depth first; a head found later replaces an earlier one; done runs at the end.
  void CameraTargetSearch(engine::Transform* transform, const std::function<void()>& done);
  void ResetCamera();

  static void DescribeFields(auto& f) {
    f.Field("cameraOffset", &CoreAssetCharacterCameraControll::cameraOffset);
    f.Field("modelCamera", &CoreAssetCharacterCameraControll::modelCamera);
  }

 private:
  engine::Ref<engine::Transform> target_;
};

}  // namespace OutGame::CoreAssets
