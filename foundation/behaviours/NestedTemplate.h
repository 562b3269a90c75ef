#pragma once
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"

namespace foundation {

// Copies the value settings of a template onto the object that carries it when it wakes.
class NestedTemplate : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> _sourceTemplate;

  static void DescribeFields(auto& f) { f.Field("_sourceTemplate", &NestedTemplate::_sourceTemplate); }

  // Copies src's components onto dst, then recurses into children pairs of equal name, as long
  // as both objects have the same number of children.
  static void OverwrireComponentRecursive(engine::SceneObject* dst, const engine::SceneObject* src);
  // For each component of dst, copies the value fields of the first component of src of the
  // very same type. A plain transform copies its local pose; UI layout transforms are skipped.
  static void OverwrireComponent(engine::SceneObject* dst, const engine::SceneObject* src);

 protected:
  void Awake() override { ApplyTemplate(); }

 private:
  void ApplyTemplate();
};

}  // namespace foundation
