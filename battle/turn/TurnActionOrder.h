#pragma once
// The phases of one turn, in playing order.
#include <cstdint>

namespace Battle {

enum class TurnActionOrder : int32_t {
  EnemyBeforeAction = 0,
  BeginTurn = 1,
  BeginTurnAction = 2,
  BeginCharacterAction = 3,
  AssistLinkSupportAction = 4,
  AssistAbilityAction = 5,
  AttackLinkSupportAction = 6,
  CharacterAttackAction = 7,
  BurstAction = 8,
  EndCharacterAction = 9,
  BeginEnemyAction = 10,
  EnemyAction = 11,
  EndEnemyAction = 12,
  EndTurnAction = 13,
  AfterHealStepAction = 14,
  AfterDamageStepAction = 15,
  BeginEndTurnAction = 16,
  EndTurn = 17,
};

// The phase of a sequence that has not been readied yet.
inline constexpr TurnActionOrder kTurnActionOrderNone = static_cast<TurnActionOrder>(-1);

}  // namespace Battle
