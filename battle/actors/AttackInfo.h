#pragma once
// One portion of damage carried from the calculator to the target.
#include <cstdint>
#include <span>

#include "app/GameDefine.h"
#include "battle/flow/HitStopMode.h"
#include "battle/flow/SystemParameterDefineData.h"
#include "data/battle/WeaponForm.h"
#include "engine/Object.h"

namespace Battle {

class Actor;

enum class DamageType : int32_t { Attack = 0, Skill = 1, StatusAilment = 2, Reflection = 3, Spread = 4, Any = 5 };
enum class DamageValueType : int32_t { Power = 0, Fixed = 1, Rate = 2, MaxRate = 3 };
enum class StumbleType : int32_t { None = -1, Light = 0, Heavy = 1, Blow = 2 };

struct AttackInfo {
  engine::Ref<Actor> attacker;
  engine::Ref<Actor> target;
  bool critical = false;
  GameDefine::ElementType element = GameDefine::ElementType::None;
  int32_t damage = 0;
  int32_t damageUpperLimit = 0;
  // The decay table the damage was computed with; it lives in the system parameters or the skill.
  std::span<const SystemParameterDefineData::DecayData> decayData;
  float randamDamageRate = 0.0f;
  float skillAttackRate = 0.0f;
  float weight = 0.0f;
  DamageValueType valueType = DamageValueType::Power;
  bool down = false;
  WeaponForm weaponForm = WeaponForm::Long;
  DamageType reason = DamageType::Attack;
  bool hit = false;
  HitStopMode hitStop = HitStopMode::None;
  StumbleType stumbleType = StumbleType::Light;

  // The portion of this damage sent back: attacker and target swapped, damage scaled by t
  // (a negative t sends nothing).
  AttackInfo Reflect(float t) const;
};

}  // namespace Battle
