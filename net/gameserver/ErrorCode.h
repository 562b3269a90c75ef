#pragma once
#include <cstdint>

namespace Ostrel::Network {

// One raw server code split by its decimal digits (truncating division).
class ErrorCode {
 public:
  explicit constexpr ErrorCode(std::int32_t raw) : raw_(raw) {}

  constexpr std::int32_t raw() const { return raw_; }
  constexpr std::int32_t locale() const { return raw_ / 10'000'000; }
  constexpr std::int32_t type() const { return (raw_ / 1000) % 1000; }
  constexpr std::int32_t kind() const { return (raw_ / 10) % 100; }
  constexpr std::int32_t code() const { return raw_ % 100; }

 private:
  std::int32_t raw_;
};

}  // namespace Ostrel::Network
