#pragma once
#include <concepts>

namespace RuleBaseSystem {

// Marks a type that rules may read.
class IContext {
 public:
  virtual ~IContext() = default;
};

template <class T>
concept ContextType = std::derived_from<T, IContext>;

}  // namespace RuleBaseSystem
