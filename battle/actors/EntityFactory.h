#pragma once
// A scene singleton that makes products from infos; it registers itself when it wakes.
#include <functional>

#include "engine/Transform.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace Battle {

template <class F, class Info, class Product>
class EntityFactory : public foundation::SingletonBehaviour<F> {
 public:
  virtual Product* Create(const Info& info, engine::Transform* parent) = 0;
  void CreateAsync(const Info& info, engine::Transform* parent, std::function<void(const Info&, Product*)> callback) {
    Product* product = Create(info, parent);
    if (callback) callback(info, product);
  }

 protected:
  void Awake() override { foundation::SingletonBehaviour<F>::Create(false, this->GetSceneObject()); }
};

}  // namespace Battle
