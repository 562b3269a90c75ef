#pragma once
// Recipe data assets that make plain battle data.
#include <memory>

#include "engine/Object.h"

namespace Battle {

template <class T>
class BattleDataRecipe : public engine::Object {
 public:
  // A new object on every call.
  virtual std::shared_ptr<T> Make() = 0;
  static void DescribeFields(auto&) {}
};

}  // namespace Battle
