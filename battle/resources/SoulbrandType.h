#pragma once
// Weapon kinds and parts; the kinds' value names appear in asset names.
#include <cstdint>

namespace Battle {

enum class SoulbrandType : int32_t {
  _Terminator = 0,
  Short = 101,
  Long = 102,
  Buster = 103,
  Hammer = 104,
  Spear = 105,
  Scythe = 106,
  Scissors = 107,
  Drill = 108,
  Sniper = 201,
  Assault = 202,
  Blast = 203,
  Shotgun = 204,
  Bow = 205,
  Cannon = 206,
  Buckler = 301,
  Shield = 302,
  Tower = 303,
  BowShield = 304,
};

enum class SoulbrandPart : int32_t { Unknown = 0, ShortRange = 1, LongRange = 2, Shield = 3 };

}  // namespace Battle
