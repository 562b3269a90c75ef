#pragma once
// What the special states and forced activation need of the battle around an actor while the
// battle manager and the presentation live elsewhere: the enemy's monster row of the current
// round, the skill its actions are executing, and the battle-wide forced-activation switch.
#include <cstdint>
#include <optional>

#include "app/ServiceSlot.h"
#include "data/battle/SkillData.h"

namespace Battle {

class Actor;

// The columns of an enemy's monster row that drive its activations.
struct MonsterActivationRow {
  int32_t max_increased_actions_with_activations = 0;
  bool make_all_activate = false;
};

class ISpecialStateRules {
 public:
  virtual ~ISpecialStateRules() = default;
  // The row of the enemy's entry at its member index in the current round; none when absent.
  virtual std::optional<MonsterActivationRow> MonsterRow(Actor* enemy) = 0;
  // The division of the skill the actor's actions are executing; none when it executes none.
  virtual std::optional<SkillDivision> ExecutingSkillDivision(Actor* actor) = 0;
  // True while some monster's forced activation is in force.
  virtual bool isInvokedForceActivation() const = 0;
  // Counts the unopposed forced-activation monsters again and switches the actors.
  virtual void EvaluateInvokedForceActivation() = 0;

  static ISpecialStateRules* Get() { return app::ServiceSlot<ISpecialStateRules>::Get(); }
};

}  // namespace Battle
