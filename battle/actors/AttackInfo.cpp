/*
 * Builds the damage record sent back to an attacker, rounding the scaled damage down: 15 damage at
 * t = 0.5 gives 7, marked as a certain, non-critical hit.
 */
#include "battle/actors/AttackInfo.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/ParameterMath.h"

namespace Battle {

AttackInfo AttackInfo::Reflect(float t) const {
  AttackInfo reflected;
  reflected.attacker = target;
  reflected.target = attacker;
  reflected.element = element;
  reflected.damage = ParameterMath::Trunc(std::floor(static_cast<float>(damage) * std::max(0.0f, t)));
  reflected.reason = DamageType::Reflection;
  reflected.critical = false;
  reflected.down = false;
  reflected.hit = true;
  return reflected;
}

}  // namespace Battle
