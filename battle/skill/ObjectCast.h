#pragma once
// A skill's owner, target or service in its typed form. Nearly always the object is of exactly
// that type, and then comparing the types answers what the cast would, without its search of
// the bases.
#include <type_traits>
#include <typeinfo>

namespace Battle::Skill {

template <class T, class From>
T* ObjectAs(From* object) {
  if (!object) return nullptr;
  if constexpr (std::is_base_of_v<From, T>)
    if (typeid(*object) == typeid(T)) return static_cast<T*>(object);
  return dynamic_cast<T*>(object);
}

}  // namespace Battle::Skill
