#pragma once
// A stored reference to a component found through an interface it implements: it reads none
// once the component is destroyed.
#include "engine/Object.h"

namespace Corvel {

template <class I>
class ComponentInterfaceRef {
 public:
  ComponentInterfaceRef() = default;
  explicit ComponentInterfaceRef(I* target) { Set(target); }
  void Set(I* target) {
    target_ = target;
    owner_ = dynamic_cast<engine::Object*>(target);
    if (!owner_) target_ = nullptr;
  }
  I* Get() const { return owner_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  I* operator->() const { return Get(); }

 private:
  I* target_ = nullptr;
  engine::Ref<engine::Object> owner_;
};

}  // namespace Corvel
