#pragma once
#include <optional>
#include <typeindex>
#include <vector>

// Type queries over the optional-value wrapper. Types are compile-time here, so the queries take
// the type as a template argument and answer with run-time type descriptions.
namespace RuleBaseSystem::Common::TypeExtensions {

namespace detail {
template <class T>
struct NullableTraits {
  static constexpr bool kIsNullable = false;
};
template <class T>
struct NullableTraits<std::optional<T>> {
  static constexpr bool kIsNullable = true;
  using ValueType = T;
};
}  // namespace detail

template <class T>
constexpr bool IsNullableType() {
  return detail::NullableTraits<T>::kIsNullable;
}

// The wrapped value type of an optional, else an empty list.
template <class T>
std::vector<std::type_index> GetNullableValueTypes() {
  if constexpr (IsNullableType<T>()) {
    return {std::type_index(typeid(typename detail::NullableTraits<T>::ValueType))};
  } else {
    return {};
  }
}

}  // namespace RuleBaseSystem::Common::TypeExtensions
