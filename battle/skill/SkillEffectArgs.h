#pragma once
// The kind and arguments of one effect of a recipe; each kind reads only the fields it needs.
#include <cstdint>
#include <string>
#include <vector>

#include "app/GameDefine.h"
#include "battle/flow/SystemParameterDefineData.h"
#include "battle/skill/EnemyInvokeData.h"
#include "battle/skill/SkillKinds.h"

namespace Battle::Skill {

class SkillEffectArgs {
 public:
  SkillEffectType type = SkillEffectType::Damage;
  bool maxCharge = true;
  int32_t turnChargeCount = 0;
  ValueType valueType = ValueType::Power;
  bool noKill = false;
  bool specialDamage = false;
  bool useAgainstSpecial = false;
  float value = 0.0f;
  std::vector<EnemyInvokeData> invokeData;
  int32_t invokeNum = 1;
  bool useInvokerLevel = false;
  GameDefine::ElementType elementType = GameDefine::ElementType::None;
  bool useWeaponElement = false;
  bool down = false;
  // The kind's text argument: a parameter kind, ailments or a special state by name.
  std::string target;
  float applySuccessOdds = 0.0f;
  float valueUpperLimit = 0.0f;
  std::vector<SystemParameterDefineData::DecayData> decayData;
  float valueLowerLimit = 0.0f;
};

}  // namespace Battle::Skill
