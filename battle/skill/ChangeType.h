/*
 * Selects a parser at compile time from the target type: enum, bool, floating point, or integer
 * for the rest. The parsers trim their input and report failure as an empty optional, which
 * ChangeType replaces with the default. Enum types also need an EnumNames table of name and value
 * pairs.
 */
#pragma once
// Converts a recipe's text argument to its type. Any failure (no text, an unknown name, a
// malformed or out-of-range number) gives the type's default, silently.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "battle/skill/EnumNames.h"

namespace Battle::Skill {

namespace detail {

inline std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

template <class I>
std::optional<I> ParseInteger(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes a minus but no plus, so the plus is removed here; without the next check
  // "+-5" would read as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  I value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, so "12a" fails instead of giving 12.
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> ParseFloat(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);

}  // namespace detail

template <class T>
T ChangeType(std::string_view text) {
  if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    const std::string_view trimmed = detail::Trim(text);
    if (trimmed.empty()) return T{};
    // Numbers are tried before names and cast as they are, without checking that the enum names
    // such a value.
    if (auto number = detail::ParseInteger<U>(trimmed)) return static_cast<T>(*number);
    U combined = 0;
    std::string_view rest = trimmed;
    while (true) {
      const size_t comma = rest.find(',');
      const std::string_view name = detail::Trim(rest.substr(0, comma));
      bool found = false;
      for (const auto& [n, v] : EnumNames<T>::values)
        if (n == name) {
          // Listed names are joined by OR: names with values 1 and 4 give 5. One unknown name
          // discards the entire result.
          combined = static_cast<U>(combined | static_cast<U>(v));
          found = true;
          break;
        }
      if (!found) return T{};
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
    return static_cast<T>(combined);
  } else if constexpr (std::is_same_v<T, bool>) {
    return detail::ParseBool(text).value_or(false);
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(detail::ParseFloat(text).value_or(0.0f));
  } else {
    return detail::ParseInteger<T>(text).value_or(T{});
  }
}

}  // namespace Battle::Skill
