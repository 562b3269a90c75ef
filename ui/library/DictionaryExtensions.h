#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Debug.h"
#include "ui/library/LooseDictionary.h"

// Typed reads of loosely typed dictionaries.
namespace Kp::Extensions::Dictionary {

// Whether the key holds a value that is not null; when it does not and isNullable is false, a
// debug line names the key.
bool HasKeyAndNotNull(const LooseDictionary& dict, std::string_view key, bool isNullable);

namespace detail {
const LooseValue& Lookup(const LooseDictionary& dict, std::string_view key);
std::optional<std::string> GetString(const LooseValue& value);
bool GetBool(const LooseValue& value);
int32_t GetIntHash(const LooseValue& value);
}  // namespace detail

// The value under the key as T: a string (std::optional keeps a stored null), a bool, or for
// int the stored value's 32-bit hash (a 64-bit integer folds its halves together). Any other T
// logs that the type is not supported and gives T's default. The key must be present and hold
// that kind (callers test HasKeyAndNotNull first): anything else throws std::logic_error.
template <class T>
T Get(const LooseDictionary& dict, std::string_view key) {
  if constexpr (std::is_same_v<T, std::string>) {
    return detail::GetString(detail::Lookup(dict, key)).value_or(std::string());
  } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    return detail::GetString(detail::Lookup(dict, key));
  } else if constexpr (std::is_same_v<T, bool>) {
    return detail::GetBool(detail::Lookup(dict, key));
  } else if constexpr (std::is_same_v<T, int>) {
    return detail::GetIntHash(detail::Lookup(dict, key));
  } else {
    engine::Debug::Log("その型は非対応");
    return T{};
  }
}

}  // namespace Kp::Extensions::Dictionary
