#pragma once
// The text tables' file format: one MessagePack array of str values and nothing else.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::text {

// The strings of the array, in order; nothing when the bytes are anything but exactly one
// array of str values (truncated, nested, another type, bytes after the array).
std::optional<std::vector<std::string>> DecodeStringArray(std::span<const std::uint8_t> bytes);

// The bytes DecodeStringArray reads back (for tools and tests).
std::string EncodeStringArray(std::span<const std::string> strings);

}  // namespace platform::text
