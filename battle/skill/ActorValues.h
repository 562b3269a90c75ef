#pragma once
// Actor value kinds and the value functions of the generic conditions.
#include <any>
#include <cstdint>
#include <functional>

namespace Battle {
class Actor;
}

namespace Battle::Skill {

// Several names share a value.
enum class ActorValueType : int32_t {
  None = 0,
  __Actor_Start = 100,
  Hp = 101,
  HpRate = 102,
  Attack = 102,
  Defense = 103,
  Buff = 201,
  Enhance = 201,
  EnahnceHp = 202,
  EnhanceAttack = 203,
  Debuff = 201,
  Weaken = 202,
  StatusAilment = 301,
  Posion = 302,
  Curse = 303,
  Combo = 401,
  BurstLevel = 402,
  __Actor_End = 499,
  __Battle_Start = 500,
  AllyAlive = 501,
  AllyDead = 502,
  EnemyAlive = 601,
  EnemyDead = 602,
  __Battle_End = 999,
};

class ActorValues {
 public:
  ActorValues() = delete;
  static const std::function<int32_t(Actor* const&)>& Hp();
  static const std::function<float(Actor* const&)>& HpRate();
  // The same values boxed; none for any other kind.
  static std::function<std::any(Actor* const&)> GetActorValue(ActorValueType type);
};

class BattleConditionTypeExtensions {
 public:
  BattleConditionTypeExtensions() = delete;
  static bool IsActorCondition(ActorValueType type) { return static_cast<int32_t>(type) > 498; }
  static bool IsBattleCondition(ActorValueType type) { return static_cast<int32_t>(type) > 998; }
};

}  // namespace Battle::Skill
