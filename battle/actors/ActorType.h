/*
 * Defines actor kinds as bits that combine, with the operators and tests to handle them: Character
 * (3) is Player | NonPlayer, and Enemy (3072) is Zako | Boss (1024 | 2048). For Boss, HasAnyFlag
 * with Enemy is true but HasFlags is false, because the Zako bit is missing.
 */
#pragma once
#include <cstdint>

namespace Battle {

// Actor kind flags.
enum class ActorType : int32_t {
  None = 0,
  Player = 1,
  NonPlayer = 2,
  Character = 3,
  Zako = 1024,
  Boss = 2048,
  Enemy = 3072,
};

constexpr ActorType operator|(ActorType a, ActorType b) {
  return static_cast<ActorType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr ActorType operator&(ActorType a, ActorType b) {
  return static_cast<ActorType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr ActorType operator^(ActorType a, ActorType b) {
  return static_cast<ActorType>(static_cast<int32_t>(a) ^ static_cast<int32_t>(b));
}
// Sets undeclared bits too, so the result suits masking with & rather than comparing with a named
// kind.
constexpr ActorType operator~(ActorType a) { return static_cast<ActorType>(~static_cast<int32_t>(a)); }
constexpr ActorType& operator|=(ActorType& a, ActorType b) { return a = a | b; }
constexpr ActorType& operator&=(ActorType& a, ActorType b) { return a = a & b; }
constexpr ActorType& operator^=(ActorType& a, ActorType b) { return a = a ^ b; }
// Every bit of `flags` is set in `value`.
constexpr bool HasFlags(ActorType value, ActorType flags) { return (value & flags) == flags; }
// Some bit of `flags` is set in `value`.
constexpr bool HasAnyFlag(ActorType value, ActorType flags) { return (value & flags) != ActorType::None; }

}  // namespace Battle
