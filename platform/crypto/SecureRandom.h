#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::crypto {

// A text of `length` characters, each drawn uniformly from `alphabet` with the operating
// system's cryptographic random source; none when the source fails or the alphabet is empty
// or longer than 256 characters.
[[nodiscard]] std::optional<std::string> SecureRandomText(std::size_t length, std::string_view alphabet);

}  // namespace platform::crypto
