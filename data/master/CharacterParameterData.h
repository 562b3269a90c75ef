#pragma once
// One battle parameter split by where it comes from: the character's own value plus one part
// per equipment source, so that a source can be exchanged without touching the others.
#include <array>
#include <cstdint>
#include <span>

#include "engine/FlagOperators.h"

namespace Master {

enum class ResetTargets : int32_t { Weapon = 1, Buddy = 2, SubWeapon = 4, All = 7 };
ENGINE_FLAG_OPERATORS(ResetTargets)

namespace Generic {

template <class T>
class CharacterParameterData {
 public:
  using ResetTargets = ::Master::ResetTargets;

  T baseValue{};
  T weaponValue{};
  T buddyValue{};
  T subWeaponValue{};

  CharacterParameterData() = default;
  CharacterParameterData(T base, T weapon, T buddy, T subWeapon)
      : baseValue(base), weaponValue(weapon), buddyValue(buddy), subWeaponValue(subWeapon) {}
  virtual ~CharacterParameterData() = default;
  CharacterParameterData(const CharacterParameterData&) = default;
  CharacterParameterData& operator=(const CharacterParameterData&) = default;

  // The total of the values.
  virtual T Sum(std::span<const T> values) const = 0;
  // The first value less each following one.
  virtual T Sub(std::span<const T> values) const = 0;

  T additionalValue() const {
    const std::array<T, 3> parts{weaponValue, buddyValue, subWeaponValue};
    return Sum(parts);
  }
  T value() const {
    const std::array<T, 2> parts{baseValue, additionalValue()};
    return Sum(parts);
  }

  friend T operator+(const CharacterParameterData& a, const CharacterParameterData& b) {
    const std::array<T, 2> values{a.value(), b.value()};
    return a.Sum(values);
  }
  friend T operator-(const CharacterParameterData& a, const CharacterParameterData& b) {
    const std::array<T, 2> values{a.value(), b.value()};
    return a.Sub(values);
  }

  // Zeroes the parts of the sources named; the base value stays.
  void Reset(ResetTargets targets) {
    if (HasFlags(targets, ResetTargets::Weapon)) weaponValue = T{};
    if (HasFlags(targets, ResetTargets::Buddy)) buddyValue = T{};
    if (HasFlags(targets, ResetTargets::SubWeapon)) subWeaponValue = T{};
  }
};

}  // namespace Generic

class CharacterParameterData final : public Generic::CharacterParameterData<int32_t> {
 public:
  using Generic::CharacterParameterData<int32_t>::CharacterParameterData;

  // 32-bit sums wrap rather than overflow, as the stored values' own arithmetic does.
  int32_t Sum(std::span<const int32_t> values) const override;
  int32_t Sub(std::span<const int32_t> values) const override;
};

}  // namespace Master
