#pragma once
#include <cstdint>

namespace Battle {

// The motions an actor's animation plays, by the controller's state names ("Base Layer." and
// the name). The values are fixed: the state names are hashed by value. 18 to 67 are the
// placeholder slots whose clips action scripts fill.
enum class MotionState : uint8_t {
  BackStep = 0,
  Damage = 1,
  DamageBig = 2,
  DamageBlow = 3,
  DamageBlowLanding = 4,
  Dead = 5,
  DeadLoop = 6,
  DeadVanish = 7,
  Down = 8,
  FrontStep = 9,
  Idle = 10,
  IdleLong = 11,
  Recovery = 12,
  Run = 13,
  RunLong = 14,
  Stun = 15,
  Sleep = 16,
  Tumble = 17,
  Slot00 = 18,
  Slot01 = 19,
  Slot02 = 20,
  Slot03 = 21,
  Slot04 = 22,
  Slot05 = 23,
  Slot06 = 24,
  Slot07 = 25,
  Slot08 = 26,
  Slot09 = 27,
  Slot10 = 28,
  Slot11 = 29,
  Slot12 = 30,
  Slot13 = 31,
  Slot14 = 32,
  Slot15 = 33,
  Slot16 = 34,
  Slot17 = 35,
  Slot18 = 36,
  Slot19 = 37,
  Slot20 = 38,
  Slot21 = 39,
  Slot22 = 40,
  Slot23 = 41,
  Slot24 = 42,
  Slot25 = 43,
  Slot26 = 44,
  Slot27 = 45,
  Slot28 = 46,
  Slot29 = 47,
  Slot30 = 48,
  Slot31 = 49,
  Slot32 = 50,
  Slot33 = 51,
  Slot34 = 52,
  Slot35 = 53,
  Slot36 = 54,
  Slot37 = 55,
  Slot38 = 56,
  Slot39 = 57,
  Slot40 = 58,
  Slot41 = 59,
  Slot42 = 60,
  Slot43 = 61,
  Slot44 = 62,
  Slot45 = 63,
  Slot46 = 64,
  Slot47 = 65,
  Slot48 = 66,
  Slot49 = 67,
  _Length = 68,
  // Any hash that names no state; also what an actor without animation reads.
  _Unknown = 68,
  None = 68,
};

constexpr int kMotionSlotCount = 50;
// The state of placeholder slot `slot` (0 … 49).
constexpr MotionState SlotState(int slot) { return static_cast<MotionState>(static_cast<int>(MotionState::Slot00) + slot); }

// The motion balancer's modes, as motion events and clip events give them.
enum class BalancerMode : int32_t { Normal = 0, ZeroGravity = 1, AbsorbRoot = 2, ResetNormal = 3 };

}  // namespace Battle
