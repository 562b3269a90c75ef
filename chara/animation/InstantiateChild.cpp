/*
 * Polls the object's direct child count each frame and, when it has changed to a non-zero number,
 * hangs a fresh copy of the template under the named joint.
 */
#include "chara/animation/InstantiateChild.h"

#include "chara/dynamics/SceneObjectUtil.h"
#include "engine/Templates.h"
#include "engine/Transform.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(InstantiateChild);

void InstantiateChild::Update() {
  const int count = GetTransform()->ChildCount();
  if (count != lastChildCount && count > 0) Instantiate();
  // Counted again after the copy is made: one placed directly under this object raises the count,
  // and keeping the older number would trigger another copy next frame.
  lastChildCount = GetTransform()->ChildCount();
}

void InstantiateChild::Instantiate() {
  engine::SceneObject* source = sourceObject.Get();
  if (!source || parentName.empty()) return;
  engine::Transform* joint =
      SceneObjectUtil::FindChildByName(GetSceneObject(), parentName, SceneObjectUtil::SearchOptions::IgnoreNamespace);
  if (!joint) return;
  engine::SceneObject* copy = engine::Instantiate(source, joint, false);
  if (!copy) return;
  engine::Transform* t = copy->GetTransform();
  t->SetRotation(engine::Quaternion::Euler(rotation));
  // The offset is added along world axes, so the joint's own rotation does not turn it.
  t->SetPosition(joint->Position() + offset);
}

}  // namespace Corvel
