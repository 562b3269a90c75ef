/*
 * Checks on each update whether the character may act unaided, then hands a skill command to the
 * holder. No state is kept between updates, so a post is repeated for as long as the checks pass
 * and a skill is available.
 */
#include "battle/actors/CharacterAI.h"

#include <memory>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/IActorBattleContext.h"
#include "battle/actors/IBattleAutoMode.h"
#include "battle/flow/BattleCommandHolder.h"
#include "battle/turn/SkillCommand.h"

namespace Battle {

void CharacterAI::Update() {
  Actor* self = actor();
  if (!self || self->IsDead()) return;
  IActorBattleContext* battle = IActorBattleContext::Get();
  if (!battle || battle->roundState() != RoundState::Main) return;
  IBattleAutoMode* autoMode = IBattleAutoMode::Get();
  const bool fullAuto = autoMode && autoMode->isFullAuto();
  if (self->Type() == ActorType::NonPlayer || (self->Type() == ActorType::Player && fullAuto)) SkillCall();
}

// Lower indices take priority: if skills 1 and 3 are available, only 1 is posted. Returns false
// when nothing could be posted, which Update ignores.
bool CharacterAI::SkillCall() {
  Actor* self = actor();
  ActorStatus* st = status();
  BattleCommandHolder* holder = commands();
  if (!self || !st || !holder) return false;
  const int count = static_cast<int>(self->Skills().size());
  for (int index = 0; index < count; ++index) {
    if (!st->IsAvailableSkill(index)) continue;
    holder->Post(std::make_shared<SkillCommand>(self, index, false));
    return true;
  }
  return false;
}

}  // namespace Battle
