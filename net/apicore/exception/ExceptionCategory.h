#pragma once
#include <cstdint>

#include "engine/FlagOperators.h"

namespace ApiCore::Exception {

// Which failures a handler serves (flags; Client shares its bits with Protocol and Server).
enum class ExceptionCategory : std::uint32_t { None = 0, Protocol = 1, Server = 2, Client = 3, All = 255 };

ENGINE_FLAG_OPERATORS(ExceptionCategory)
// Whether the two share at least one flag.
constexpr bool SharesFlags(ExceptionCategory a, ExceptionCategory b) { return (a & b) != ExceptionCategory::None; }

}  // namespace ApiCore::Exception
