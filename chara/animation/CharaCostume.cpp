/*
 * Instantiates the face template, hands its direct children to the head bone and destroys the
 * emptied instance, then has the head normal applier, if one is registered, process the whole
 * character.
 */
#include "chara/animation/CharaCostume.h"

#include <vector>

#include "app/ServiceSlot.h"
#include "chara/animation/IHeadNormalApplier.h"
#include "engine/Templates.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(CharaCostume);
ENGINE_REGISTER_TYPE(CharaErrorChecker);

void CharaCostume::FitFace() {
  engine::SceneObject* face = faceTemplate.Get();
  engine::Transform* head = headBone.Get();
  if (!face || !head) return;
  engine::SceneObject* instance = engine::Instantiate(face);
  if (!instance) return;
  // Taken before any moves: moving shifts the list.
  std::vector<engine::Ref<engine::Transform>> parts;
  for (engine::SceneObject* child : instance->Children()) parts.emplace_back(child->GetTransform());
  for (const engine::Ref<engine::Transform>& part : parts) {
    engine::Transform* t = part.Get();
    if (!t) continue;
    // Read before and written back after the reparenting, so a part keeps the same offset from the
    // head that it had from the face root.
    const engine::Quaternion localRotation = t->LocalRotation();
    const engine::Vector3 localPosition = t->LocalPosition();
    t->SetParent(head);
    t->SetLocalRotation(localRotation);
    t->SetLocalPosition(localPosition);
  }
  // Only after the loop: parts still under the instance would be destroyed with it.
  engine::Destroy(instance);
  if (IHeadNormalApplier* applier = app::ServiceSlot<IHeadNormalApplier>::Get())
    applier->ApplyTo(GetSceneObject(), 0, kNormalSphereCenterProperty, kHeadName);
}

}  // namespace Corvel

namespace CharacterModel {
ENGINE_REGISTER_TYPE(ModelDebugHelper);
}  // namespace CharacterModel
