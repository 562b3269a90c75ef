#pragma once
// What the optional-value wrapper's type descriptor tells, as compile-time questions about a
// type: std::optional<U> is the wrapper, U the wrapped value type.
#include <optional>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Utility {

class TypeExtensions {
  template <class T>
  struct Wrapper : std::false_type {};
  template <class U>
  struct Wrapper<std::optional<U>> : std::true_type {
    using ValueType = U;
  };

 public:
  template <class T>
  static constexpr bool IsNullableType() {
    return Wrapper<std::remove_cvref_t<T>>::value;
  }

  // The wrapped value type when T is an optional; otherwise empty.
  template <class T>
  static std::vector<std::type_index> GetNullableValueTypes() {
    if constexpr (IsNullableType<T>()) {
      return {std::type_index(typeid(typename Wrapper<std::remove_cvref_t<T>>::ValueType))};
    } else {
      return {};
    }
  }
};

}  // namespace Utility
