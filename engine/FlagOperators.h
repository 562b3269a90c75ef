#pragma once
// Bit operators and the subset test of a flag-set enumeration, declared beside it:
//   enum class Mode : int32_t { None = 0, A = 1, B = 2 };
//   ENGINE_FLAG_OPERATORS(Mode)
// gives |, &, ^, ~, |=, &=, ^= and HasFlags(value, flags): every bit of `flags` is set in `value`.
// (Marked maybe-unused so an enumeration in an unnamed namespace may take the whole set.)
#include <type_traits>

#define ENGINE_FLAG_OPERATORS(Type)                                                                      \
  [[maybe_unused]] constexpr Type operator|(Type a, Type b) {                                            \
    using U = std::underlying_type_t<Type>;                                                              \
    return static_cast<Type>(static_cast<U>(a) | static_cast<U>(b));                                     \
  }                                                                                                      \
  [[maybe_unused]] constexpr Type operator&(Type a, Type b) {                                            \
    using U = std::underlying_type_t<Type>;                                                              \
    return static_cast<Type>(static_cast<U>(a) & static_cast<U>(b));                                     \
  }                                                                                                      \
  [[maybe_unused]] constexpr Type operator^(Type a, Type b) {                                            \
    using U = std::underlying_type_t<Type>;                                                              \
    return static_cast<Type>(static_cast<U>(a) ^ static_cast<U>(b));                                     \
  }                                                                                                      \
  [[maybe_unused]] constexpr Type operator~(Type a) {                                                    \
    return static_cast<Type>(~static_cast<std::underlying_type_t<Type>>(a));                             \
  }                                                                                                      \
  [[maybe_unused]] constexpr Type& operator|=(Type& a, Type b) { return a = a | b; }                     \
  [[maybe_unused]] constexpr Type& operator&=(Type& a, Type b) { return a = a & b; }                     \
  [[maybe_unused]] constexpr Type& operator^=(Type& a, Type b) { return a = a ^ b; }                     \
  [[maybe_unused]] constexpr bool HasFlags(Type value, Type flags) { return (value & flags) == flags; }
