#pragma once
// Integers read from data files (templates, scenes, data assets). nlohmann turns a float into
// an integer with a plain cast, which is undefined beyond the integer's range, so a value is
// checked against the type it is read into first: what does not fit fails like a value of the
// wrong JSON type (a float that fits is truncated toward zero, as before).
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {
template <class T>
struct JsonList : std::false_type {};
template <class T, class A>
struct JsonList<std::vector<T, A>> : std::true_type {};
}  // namespace detail

// Whether every number in `value` that becomes an integer of T (or of the elements of a
// vector T) fits it. Values of other JSON types are left to the reader's own type checks.
template <class T>
bool FitsJson(const nlohmann::json& value) {
  if constexpr (std::is_enum_v<T>) {
    return FitsJson<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    using Limits = std::numeric_limits<T>;
    if (value.is_number_float()) {
      // Truncation toward zero must land inside the range: (min - 1, max + 1). Past 53 bits
      // neither bound is a double, but min and max + 1 are powers of two and exact.
      const double v = value.get<double>();
      if (!std::isfinite(v)) return false;
      const double above = 2.0 * static_cast<double>(Limits::max() / 2 + 1);
      if constexpr (Limits::digits >= 53) return v >= static_cast<double>(Limits::min()) && v < above;
      else return v > static_cast<double>(Limits::min()) - 1.0 && v < above;
    }
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
    if (value.is_number_integer()) {
      const std::int64_t v = value.get<std::int64_t>();
      if constexpr (std::is_unsigned_v<T>) return v >= 0 && static_cast<std::uint64_t>(v) <= Limits::max();
      else return v >= static_cast<std::int64_t>(Limits::min()) && v <= static_cast<std::int64_t>(Limits::max());
    }
    return true;
  } else if constexpr (detail::JsonList<T>::value) {
    if (!value.is_array()) return true;
    for (const auto& element : value)
      if (!FitsJson<typename T::value_type>(element)) return false;
    return true;
  } else {
    return true;
  }
}

// The integer (or enumeration) in `value`; a JSON type error when it is no number or does not fit.
template <class T>
T JsonInteger(const nlohmann::json& value) {
  if (!FitsJson<T>(value)) throw nlohmann::json::type_error::create(302, "number out of range", &value);
  return value.get<T>();
}

}  // namespace engine
