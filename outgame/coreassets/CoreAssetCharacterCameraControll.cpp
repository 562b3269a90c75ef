/*
 * Walks a model's transform tree for the joint called CAMERATARGET_NAME and, as the callback of
 * that walk, places this object's own transform at the joint plus an offset, until ResetCamera
 * zeroes the local pose.
 */
#include "outgame/coreassets/CoreAssetCharacterCameraControll.h"

#include "engine/SceneObject.h"

namespace OutGame::CoreAssets {

void CoreAssetCharacterCameraControll::CameraTargetSearch(engine::Transform* transform, const std::function<void()>& done) {
  if (transform) {
    for (int i = 0; i < transform->ChildCount(); ++i) {
      engine::Transform* child = transform->GetChild(i);
      if (child->GetSceneObject()->Name() == CAMERATARGET_NAME) {
        target_ = child;
        break;
      }
      // The null callback leaves done to the outermost call, so it runs once, after the whole
      // walk.
      CameraTargetSearch(child, nullptr);
    }
  }
  if (done) done();
}

void CoreAssetCharacterCameraControll::SetCameraPosition(engine::Transform* modelRoot) {
  CameraTargetSearch(modelRoot, [this] {
    if (target_) GetTransform()->SetPosition(target_->Position() + cameraOffset);
  });
}

void CoreAssetCharacterCameraControll::ResetCamera() {
  GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
  GetTransform()->SetLocalRotation(engine::Quaternion::identity);
}

ENGINE_REGISTER_TYPE(CoreAssetCharacterCameraControll);

}  // namespace OutGame::CoreAssets
