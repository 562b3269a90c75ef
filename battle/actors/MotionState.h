#pragma once
#include <cstdint>

namespace Battle {

// The motions an actor's animation plays, by the controller's state names.
enum class MotionState : uint8_t {
  None = 0,
  Damage = 1,
  DamageBig = 2,
  DamageBlow = 3,
  DamageBlowLanding = 4,
  Down = 8,
  Idle = 10,
  IdleLong = 11,
  Run = 13,
  Stun = 15,
  Sleep = 16,
  Tumble = 17,
};

enum class BalancerMode : int32_t { Normal = 0 };

}  // namespace Battle
