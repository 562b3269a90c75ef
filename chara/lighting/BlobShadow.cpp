/*
 * Update searches for the pivot again whenever the root's child count changes, and LateUpdate
 * places the object over whatever pivot that search left.
 */
#include "chara/lighting/BlobShadow.h"

#include "chara/dynamics/SceneObjectUtil.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(BlobShadow);

void BlobShadow::Awake() {
  lastRootChildCount = 0;
  projector = GetSceneObject()->GetComponent<engine::Projector>();
  if (projector) projector->SetEnabled(false);
}

void BlobShadow::Update() {
  if (!rootObject) return;
  const int count = rootObject->GetTransform()->ChildCount();
  // Awake sets the stored count to 0, so a root without children is not searched until its first
  // child arrives.
  if (count == lastRootChildCount) return;
  lastRootChildCount = count;
  AcquirePivot();
}

void BlobShadow::AcquirePivot() {
  pivotTransform = nullptr;
  if (rootObject) {
    pivotTransform = SceneObjectUtil::FindChildByName(rootObject.Get(), pivotName, SceneObjectUtil::SearchOptions::IgnoreNamespace);
    if (pivotTransform) {
      const float ownY = GetTransform()->Position().y;
      offset = engine::Vector3(0, ownY - pivotTransform->Position().y, 0);
      // Taken anew at each search; LateUpdate writes this same height back, so following the pivot
      // does not make the height drift.
      originalHeight = ownY;
    }
  }
  if (projector) projector->SetEnabled(static_cast<bool>(pivotTransform));
}

void BlobShadow::LateUpdate() {
  if (!pivotTransform) return;
  const engine::Vector3 pivot = pivotTransform->Position();
  GetTransform()->SetPosition(engine::Vector3(pivot.x + offset.x, originalHeight, pivot.z + offset.z));
}

}  // namespace Corvel
