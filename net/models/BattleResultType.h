#pragma once
#include <cstdint>

namespace Ostrel::Network::Models {

// A battle's result on the wire.
enum class BattleResultType : std::int32_t { Win = 1, Lose = 2, Escape = 3, Error = 4 };

}  // namespace Ostrel::Network::Models
