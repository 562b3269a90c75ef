#pragma once
// Composite formatting as .NET's String.Format does it: "{index[,alignment][:format]}" items,
// "{{" and "}}" for literal braces, inside an item's format too. Numbers, dates and time spans
// take their formats from NumberFormat.h and DateTimeFormat.h; texts and booleans ignore the
// format; an absent value writes nothing.
//
// The format may come from downloaded data, so it is never trusted: a malformed item, an index
// beyond the values, an unusable format, an alignment of a million or more or a result longer
// than 1 MiB makes the whole formatting fail (nothing is returned). Nothing is ever read past
// the values given, and nothing throws.
#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/DateTime.h"
#include "platform/TimeSpan.h"

namespace platform::text {

// One value to format. It refers to a text it is given, so it must not outlive that text.
class FormatArg {
 public:
  struct Null {};
  struct Signed {
    std::int64_t value;
    int bits;
  };
  struct Unsigned {
    std::uint64_t value;
    int bits;
  };
  using Value = std::variant<Null, bool, Signed, Unsigned, float, double, std::string_view, DateTime, TimeSpan>;

  FormatArg() = default;
  FormatArg(std::nullptr_t) {}
  FormatArg(bool value) : value_(value) {}
  template <std::signed_integral T>
  FormatArg(T value) : value_(Signed{value, static_cast<int>(sizeof(T) * 8)}) {}
  template <std::unsigned_integral T>
  requires(!std::same_as<T, bool>) FormatArg(T value) : value_(Unsigned{value, static_cast<int>(sizeof(T) * 8)}) {}
  // Enumerations are written as their numbers.
  template <class E>
  requires std::is_enum_v<E> FormatArg(E value) : FormatArg(static_cast<std::underlying_type_t<E>>(value)) {}
  FormatArg(float value) : value_(value) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(const char* value) : value_(value ? Value(std::string_view(value)) : Value(Null{})) {}
  FormatArg(std::string_view value) : value_(value) {}
  FormatArg(const std::string& value) : value_(std::string_view(value)) {}
  FormatArg(const DateTime& value) : value_(value) {}
  FormatArg(TimeSpan value) : value_(value) {}
  template <class T>
  FormatArg(const std::optional<T>& value) : FormatArg(value ? FormatArg(*value) : FormatArg()) {}

  const Value& Get() const { return value_; }

  // The value written with `format` ("" for the default form); nothing when the format does
  // not suit the value.
  std::optional<std::string> ToString(std::string_view format) const;

 private:
  Value value_;
};

// The formatted text, or nothing when the format cannot be applied to the values.
std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args);

// The formatted text, or the format itself, unchanged, when it cannot be applied.
std::string FormatOrUnchanged(std::string_view format, std::span<const FormatArg> args);

template <class... A>
requires(std::constructible_from<FormatArg, const A&>&&...) std::optional<std::string> TryFormat(
    std::string_view format, const A&... args) {
  const std::array<FormatArg, sizeof...(A)> values{FormatArg(args)...};
  return TryFormat(format, std::span<const FormatArg>(values));
}

template <class... A>
requires(std::constructible_from<FormatArg, const A&>&&...) std::string
    FormatOrUnchanged(std::string_view format, const A&... args) {
  const std::array<FormatArg, sizeof...(A)> values{FormatArg(args)...};
  return FormatOrUnchanged(format, std::span<const FormatArg>(values));
}

}  // namespace platform::text
