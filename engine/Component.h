#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class SceneObject;
class Transform;
struct TypeInfo;

// A part of a scene object; owned by it.
class Component : public Object {
 public:
  SceneObject* GetSceneObject() const { return owner_; }
  const std::string& Name() const override;
  void SetName(std::string name) override;
  Transform* GetTransform() const;
  const TypeInfo& Type() const { return *type_; }
  // Null until the component is attached to an object.
  const TypeInfo* TypeIfAttached() const { return type_; }
  const std::string& Tag() const;
  bool CompareTag(const std::string& tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

 protected:
  Component() = default;

 private:
  friend class SceneObject;
  friend class detail::Lifecycle;
  SceneObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
  // Set once when attached: the engine's walks over an object's parts need no type test.
  bool behaviour_ = false;
};

}  // namespace engine
