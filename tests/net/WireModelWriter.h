#pragma once
// Writes a read wire model back out as JSON, field by field in declaration order, so that a
// test can hold what was read against the reply it came from.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Fields.h"

namespace nettest {

template <class T>
nlohmann::ordered_json WriteWire(const T& value);

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
nlohmann::ordered_json WriteWire(const T& value) {
  if constexpr (platform::IsOptional<T>::value) {
    return value ? WriteWire(*value) : nlohmann::ordered_json();
  } else if constexpr (IsSharedPtr<T>::value) {
    return value ? WriteWire(*value) : nlohmann::ordered_json();
  } else if constexpr (platform::IsVector<T>::value) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& element : value) array.push_back(WriteWire(element));
    return array;
  } else if constexpr (std::is_same_v<T, platform::DateTime>) {
    return value.ToIso8601();
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (platform::Described<T>) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    platform::ForEachField<T>([&](const auto& field) { object[std::string(field.name)] = WriteWire(field.Get(value)); });
    return object;
  } else {
    return nlohmann::ordered_json(value);
  }
}

}  // namespace nettest
