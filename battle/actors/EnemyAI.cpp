/*
 * Runs an enemy's skill timer while it is idle and posts a weighted random skill when the timer
 * runs out and its target has no approached attackers. If there are attackers, it sets a new wait
 * from its place among its allies and checks again afterwards. Leaving idle clears _isIdle, so the
 * next idle spell starts with a fresh delay.
 */
#include "battle/actors/EnemyAI.h"

#include <memory>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStateMachine.h"
#include "battle/actors/ActorStatus.h"
#include "battle/flow/BattleCommandManager.h"
#include "battle/flow/BattleTime.h"
#include "battle/turn/SkillCommand.h"
#include "foundation/utility/Random.h"

namespace Battle {

void EnemyAI::Update() {
  Actor* self = actor();
  if (!self || self->IsDead()) return;
  ActorStateMachine* machine = stateMachine();
  if (!machine || machine->CurrentState() != ActorState::Idle) {
    _isIdle = false;
    return;
  }
  // Only the first idle update arms the timer; rearming on each one would keep it from running
  // out.
  if (!_isIdle) {
    _delayCallSkillTime = 1.0f;
    _isIdle = true;
  }
  _delayCallSkillTime -= BattleTime::deltaTime();
  if (_delayCallSkillTime >= 0.0f) return;

  Actor* target = self->Target();
  std::vector<Actor*> attackers = target ? target->ApproachedAttackers() : std::vector<Actor*>{};
  if (attackers.empty()) {
    // Restarted before the attempt, so the next try waits a full delay even if no skill could be
    // posted.
    _delayCallSkillTime = 1.0f;
    DelayCallSkill();
    return;
  }
  ActorManager* manager = ActorManager::Instance();
  std::vector<Actor*> allies;
  if (manager)
    for (Actor* a : manager->GetAllies(*self, false)) allies.push_back(a);
  // Wait behind every ally met after the first attacker on the way to this actor, cyclically.
  size_t start = allies.size();
  // start stays at allies.size() until a match is found, which both ends the outer loop and marks
  // the case of no attacker among the allies.
  for (size_t i = 0; i < allies.size() && start == allies.size(); ++i)
    for (Actor* attacker : attackers)
      if (allies[i] == attacker) {
        start = i;
        break;
      }
  float wait = 0.0f;
  // With allies A, B, C, D, attacker B and this actor D, start is 1; C adds one wait and D ends
  // the loop, giving one MULTIPLE_ATTACK_WAIT_TIME. An actor directly after the attacker waits
  // zero.
  if (start < allies.size())
    for (size_t step = 1; step < allies.size(); ++step) {
      Actor* ally = allies[(start + step) % allies.size()];
      if (ally == self) break;
      wait += MULTIPLE_ATTACK_WAIT_TIME;
    }
  _delayCallSkillTime = wait;
}

void EnemyAI::DelayCallSkill() {
  Actor* self = actor();
  ActorStatus* st = status();
  if (!self || !st || self->Skills().empty()) return;
  std::vector<int32_t> candidates;
  std::vector<int32_t> weights;
  for (int32_t index = 0; index < static_cast<int32_t>(self->Skills().size()); ++index) {
    SkillStatus* skill = st->skill(index);
    if (!skill || !skill->enabled()) continue;
    candidates.push_back(index);
    weights.push_back(self->Skills()[index].weight);
  }
  if (candidates.empty()) return;
  // The pick is a position in weights, which runs parallel to candidates, not a skill index. With
  // skills 0 and 2 enabled, pick 1 means skill 2.
  const int32_t pick = Utility::Random::PickUp(weights);
  if (pick < 0 || pick >= static_cast<int32_t>(candidates.size())) return;
  if (BattleCommandManager* manager = BattleCommandManager::Instance())
    manager->Post(std::make_shared<SkillCommand>(self, candidates[pick], false));
}

}  // namespace Battle
