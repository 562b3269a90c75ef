#pragma once
#include <cstdint>

namespace ApiCore::Exception {

// Which failures a handler serves (flags; Client shares its bits with Protocol and Server).
enum class ExceptionCategory : std::uint32_t { None = 0, Protocol = 1, Server = 2, Client = 3, All = 255 };

constexpr ExceptionCategory operator|(ExceptionCategory a, ExceptionCategory b) {
  return static_cast<ExceptionCategory>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr ExceptionCategory operator&(ExceptionCategory a, ExceptionCategory b) {
  return static_cast<ExceptionCategory>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr ExceptionCategory operator~(ExceptionCategory a) {
  return static_cast<ExceptionCategory>(~static_cast<std::uint32_t>(a) & 255u);
}
// Whether every flag of `subset` is set in `set`.
constexpr bool HasFlags(ExceptionCategory set, ExceptionCategory subset) { return (set & subset) == subset; }
// Whether the two share at least one flag.
constexpr bool SharesFlags(ExceptionCategory a, ExceptionCategory b) { return (a & b) != ExceptionCategory::None; }

}  // namespace ApiCore::Exception
