#pragma once
// JSON reading and writing of described records (see Fields.h) for local record bodies.
//
// Rules: members are keyed by their stored names, exactly; their order is free; members the
// record does not know are ignored and members missing from the text keep the values the
// record was constructed with. Enumerations travel as their integer. Lists, maps and nested
// records are filled in place. A value of the wrong JSON type, an integer out of its member's
// range, or null where the member cannot be absent makes the whole read fail.
//
// Null: std::optional reads null as empty; lists and maps read null as empty; a nested record
// keeps its values; every other member fails on null.
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Fields.h"

namespace platform {

// Extension point for further value types: specialise with
//   static void Write(nlohmann::ordered_json& out, const T& value);
//   static bool Read(const nlohmann::ordered_json& in, T& value);
template <class T>
struct JsonCodec;

namespace json_detail {

using platform::IsOptional;
using platform::IsVector;

// Maps keyed by text: std::map, std::unordered_map, nlohmann::ordered_map and the like.
template <class T>
concept TextKeyedMap = requires(T map, const T& constMap, std::string key) {
  typename T::mapped_type;
  requires std::same_as<typename T::key_type, std::string>;
  map[key];
  map.clear();
  constMap.begin()->first;
  constMap.begin()->second;
};

template <class T>
concept HasCodec = requires(nlohmann::ordered_json& out, const nlohmann::ordered_json& in, T& value) {
  JsonCodec<T>::Write(out, value);
  { JsonCodec<T>::Read(in, value) } -> std::same_as<bool>;
};

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

template <class T>
bool ReadInteger(const nlohmann::ordered_json& in, T& value) {
  if (in.is_number_unsigned()) {
    const auto raw = in.get<std::uint64_t>();
    if (raw > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
    value = static_cast<T>(raw);
    return true;
  }
  if (in.is_number_integer()) {
    const auto raw = in.get<std::int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
      if (raw < 0 || static_cast<std::uint64_t>(raw) > std::numeric_limits<T>::max()) return false;
    } else {
      if (raw < std::numeric_limits<T>::min() || raw > std::numeric_limits<T>::max()) return false;
    }
    value = static_cast<T>(raw);
    return true;
  }
  return false;
}

// Floats are written in their own shortest round-trip form ("0.1", not the double nearest
// to the float); NaN and the infinities as the texts "NaN", "Infinity" and "-Infinity".
template <std::floating_point T>
void WriteFloat(nlohmann::ordered_json& out, T value) {
  if (std::isnan(value)) {
    out = "NaN";
  } else if (std::isinf(value)) {
    out = value > 0 ? "Infinity" : "-Infinity";
  } else if constexpr (std::same_as<T, float>) {
    // Through text, so that the double is the one the float's own digits name; from_chars
    // reads them whatever the C locale's decimal point is.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0;
    std::from_chars(buffer, written.ptr, shortest);
    out = shortest;
  } else {
    out = static_cast<double>(value);
  }
}

template <std::floating_point T>
bool ReadFloat(const nlohmann::ordered_json& in, T& value) {
  if (in.is_number()) {
    value = static_cast<T>(in.get<double>());
    return true;
  }
  if (in.is_string()) {
    const auto& text = in.get_ref<const std::string&>();
    if (text == "NaN") value = std::numeric_limits<T>::quiet_NaN();
    else if (text == "Infinity") value = std::numeric_limits<T>::infinity();
    else if (text == "-Infinity") value = -std::numeric_limits<T>::infinity();
    else return false;
    return true;
  }
  return false;
}

template <class T>
void WriteValue(nlohmann::ordered_json& out, const T& value);
template <class T>
bool ReadValue(const nlohmann::ordered_json& in, T& value);

template <Described T>
nlohmann::ordered_json WriteObject(const T& record) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  ForEachField<T>([&](const auto& field) {
    WriteValue(out[std::string(field.name)], field.Get(record));
  });
  return out;
}

template <Described T>
bool ReadObject(const nlohmann::ordered_json& in, T& record) {
  if (!in.is_object()) return false;
  bool ok = true;
  ForEachField<T>([&](const auto& field) {
    if (!ok) return;
    const auto found = in.find(std::string(field.name));
    if (found == in.end()) return;
    ok = ReadValue(*found, field.Get(record));
  });
  if constexpr (HasAfterRead<T>) {
    if (ok) record.OnAfterRead();
  }
  return ok;
}

template <class T>
void WriteValue(nlohmann::ordered_json& out, const T& value) {
  if constexpr (HasCodec<T>) {
    JsonCodec<T>::Write(out, value);
  } else if constexpr (IsOptional<T>::value) {
    if (value) {
      WriteValue(out, *value);
    } else {
      out = nullptr;
    }
  } else if constexpr (std::same_as<T, bool>) {
    out = value;
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (Integer<T>) {
    out = value;
  } else if constexpr (std::floating_point<T>) {
    WriteFloat(out, value);
  } else if constexpr (std::same_as<T, std::string>) {
    out = value;
  } else if constexpr (IsVector<T>::value) {
    out = nlohmann::ordered_json::array();
    for (const auto& item : value) {
      nlohmann::ordered_json element;
      WriteValue(element, item);
      out.push_back(std::move(element));
    }
  } else if constexpr (TextKeyedMap<T>) {
    out = nlohmann::ordered_json::object();
    for (const auto& [key, item] : value) WriteValue(out[key], item);
  } else if constexpr (Described<T>) {
    out = WriteObject(value);
  } else {
    static_assert(sizeof(T) == 0, "no JSON form for this member type");
  }
}

template <class T>
bool ReadValue(const nlohmann::ordered_json& in, T& value) {
  if constexpr (HasCodec<T>) {
    return JsonCodec<T>::Read(in, value);
  } else if constexpr (IsOptional<T>::value) {
    if (in.is_null()) {
      value.reset();
      return true;
    }
    typename T::value_type item{};
    if (!ReadValue(in, item)) return false;
    value = std::move(item);
    return true;
  } else if constexpr (std::same_as<T, bool>) {
    if (!in.is_boolean()) return false;
    value = in.get<bool>();
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    if (!ReadInteger(in, raw)) return false;
    value = static_cast<T>(raw);
    return true;
  } else if constexpr (Integer<T>) {
    return ReadInteger(in, value);
  } else if constexpr (std::floating_point<T>) {
    return ReadFloat(in, value);
  } else if constexpr (std::same_as<T, std::string>) {
    if (!in.is_string()) return false;
    value = in.get<std::string>();
    return true;
  } else if constexpr (IsVector<T>::value) {
    value.clear();
    if (in.is_null()) return true;
    if (!in.is_array()) return false;
    for (const auto& element : in) {
      typename T::value_type item{};
      if (!ReadValue(element, item)) return false;
      value.push_back(std::move(item));
    }
    return true;
  } else if constexpr (TextKeyedMap<T>) {
    value.clear();
    if (in.is_null()) return true;
    if (!in.is_object()) return false;
    for (const auto& [key, element] : in.items()) {
      typename T::mapped_type item{};
      if (!ReadValue(element, item)) return false;
      value[key] = std::move(item);
    }
    return true;
  } else if constexpr (Described<T>) {
    if (in.is_null()) return true;
    return ReadObject(in, value);
  } else {
    static_assert(sizeof(T) == 0, "no JSON form for this member type");
    return false;
  }
}

}  // namespace json_detail

// Date-times as ISO 8601 texts (DateTime::ToIso8601).
template <>
struct JsonCodec<DateTime> {
  static void Write(nlohmann::ordered_json& out, const DateTime& value) { out = value.ToIso8601(); }
  static bool Read(const nlohmann::ordered_json& in, DateTime& value) {
    if (!in.is_string()) return false;
    const auto parsed = DateTime::ParseIso8601(in.get_ref<const std::string&>());
    if (!parsed) return false;
    value = *parsed;
    return true;
  }
};

// The record as a JSON object, members in their declared order.
template <Described T>
nlohmann::ordered_json ToJson(const T& record) {
  return json_detail::WriteObject(record);
}

// Fills the record from a JSON object; false when `object` is no object or a member fails.
// A failed read may leave the record partly filled.
template <Described T>
bool FillFromJson(const nlohmann::ordered_json& object, T& record) {
  return json_detail::ReadObject(object, record);
}

// Compact JSON text; invalid UTF-8 in texts becomes U+FFFD.
template <Described T>
std::string ToJsonText(const T& record) {
  return ToJson(record).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Fills the record from JSON text; false when the text is not JSON of an object (the literal
// null included) or a member fails.
template <Described T>
bool FillFromJsonText(std::string_view text, T& record) {
  const auto parsed = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
  if (parsed.is_discarded()) return false;
  return FillFromJson(parsed, record);
}

}  // namespace platform
