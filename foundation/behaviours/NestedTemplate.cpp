/*
 * Applies a template's settings to a live object in place. ApplyTemplate makes a temporary
 * instance, walks it alongside the carrier, copying components level by level, then destroys the
 * instance. Values go only to components and children the carrier already has; this code itself
 * adds and removes none there.
 */
#include "foundation/behaviours/NestedTemplate.h"

#include <typeinfo>

#include "engine/Templates.h"
#include "engine/TypeRegistry.h"

namespace foundation {

ENGINE_REGISTER_TYPE(NestedTemplate);

void NestedTemplate::ApplyTemplate() {
  if (!_sourceTemplate) return;
  engine::SceneObject* instance = engine::Instantiate(_sourceTemplate.Get());
  if (!instance) return;
  engine::SceneObject* self = GetSceneObject();
  // The walk starts at the carrier, so a plain transform there takes the template's local pose
  // too.
  OverwrireComponentRecursive(self, instance);
  engine::DestroyImmediate(instance);
  // Deactivate and reactivate so that the copied values pass through the enable steps.
  self->SetActive(false);
  self->SetActive(true);
}

void NestedTemplate::OverwrireComponentRecursive(engine::SceneObject* dst, const engine::SceneObject* src) {
  if (!engine::IsAlive(dst) || !engine::IsAlive(src)) return;
  OverwrireComponent(dst, src);
  const auto& srcChildren = src->Children();
  const auto& dstChildren = dst->Children();
  // Children are paired by index: A, B against B, A matches nothing, and 3 against 2 skips them
  // all, though this object's own components are already copied.
  if (srcChildren.empty() || srcChildren.size() != dstChildren.size()) return;
  for (size_t i = 0; i < srcChildren.size(); ++i) {
    if (dstChildren[i]->Name() == srcChildren[i]->Name())
      OverwrireComponentRecursive(dstChildren[i], srcChildren[i]);
  }
}

void NestedTemplate::OverwrireComponent(engine::SceneObject* dst, const engine::SceneObject* src) {
  // Copy the list first: copying values must not see components added meanwhile.
  std::vector<engine::Component*> targets;
  for (const auto& c : dst->Components()) targets.push_back(c);
  for (engine::Component* target : targets) {
    if (!engine::IsAlive(target)) continue;
    const engine::Component& targetRef = *target;
    // typeid needs the dereferenced object to yield its runtime type; on the pointer it would give
    // the pointer type.
    const std::type_info& type = typeid(targetRef);
    if (auto* transform = dynamic_cast<engine::Transform*>(target)) {
      if (type != typeid(engine::Transform)) continue;  // layout transforms keep their own rect
      const engine::Transform* from = src->GetTransform();
      transform->SetLocalPosition(from->LocalPosition());
      transform->SetLocalRotation(from->LocalRotation());
      transform->SetLocalScale(from->LocalScale());
      continue;
    }
    // Two components of one type on dst both take the values of the first match on src.
    for (const auto& candidate : src->Components()) {
      const engine::Component& candidateRef = *candidate;
      if (typeid(candidateRef) != type) continue;
      engine::CopyValueFields(*target, *candidate);
      // The enabled flag is the behaviour's own writable value property.
      if (auto* behaviour = dynamic_cast<engine::Behaviour*>(target))
        behaviour->SetEnabled(static_cast<const engine::Behaviour&>(candidateRef).Enabled());
      break;
    }
  }
}

}  // namespace foundation
