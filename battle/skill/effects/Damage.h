#pragma once
// Deals skill damage through the battle calculator. Without a decay table from the recipe it
// takes one from the turn's state at its first application and keeps it from then on.
#include <optional>
#include <vector>

#include "app/GameDefine.h"
#include "battle/flow/SystemParameterDefineData.h"
#include "battle/skill/ActorSkillEffect.h"
#include "battle/skill/SkillKinds.h"

namespace Battle::Skill::Effects {

class Damage : public ActorSkillEffect {
 public:
  using DecayData = SystemParameterDefineData::DecayData;
  using DecayTable = std::vector<DecayData>;

  // An empty decay table counts as none.
  Damage(ValueType valueType, float value, GameDefine::ElementType elementType, bool useWeaponElement, bool down,
         float damageUpperLimit, DecayTable decayData, bool noKill, bool specialDamage);

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target, float weight) override;

  // The table the turn's state gives the owner now: the burst, link-support or skill-attack
  // table of the rarity in question, or none (an enemy outside those, or a rarity the tables
  // do not cover).
  static std::optional<DecayTable> ChooseDecayTable(Actor& owner);

  ValueType valueType() const { return valueType_; }
  float value() const { return value_; }
  GameDefine::ElementType elementType() const { return elementType_; }
  bool useWeaponElement() const { return useWeaponElement_; }
  bool down() const { return down_; }
  float damageUpperLimit() const { return damageUpperLimit_; }
  const std::optional<DecayTable>& decayData() const { return decayData_; }
  bool noKill() const { return noKill_; }
  bool specialDamage() const { return specialDamage_; }

 private:
  ValueType valueType_;
  float value_;
  GameDefine::ElementType elementType_;
  bool useWeaponElement_;
  bool down_;
  float damageUpperLimit_;
  std::optional<DecayTable> decayData_;
  bool noKill_;
  bool specialDamage_;
};

}  // namespace Battle::Skill::Effects
