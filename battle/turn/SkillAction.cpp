#include "battle/turn/SkillAction.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/turn/ActionUtility.h"
#include "battle/turn/ITurnActionPresentation.h"
#include "battle/turn/SkillCommand.h"

namespace Battle {

SkillAction::SkillAction(Actor* actor, int32_t skillIndex, TurnActionOrder order, int32_t priority)
    : TurnActionOf(actor, order, priority) {
  SetSkillIndex(skillIndex);
  if (const SkillData* skill = actor ? ActionUtility::SkillData(*actor, skillIndex) : nullptr) SetName(skill->name);
}

void SkillAction::Start() {
  Actor* self = actor();
  if (!self) return;
  if (ITurnActionPresentation* presentation = ITurnActionPresentation::Get()) {
    Actor* first = nullptr;
    if (AimSkill(presentation->GetActiveSkill(*self, skillIndex()), self, aimTargets(), &first))
      self->SetTarget(first, true);
  }
  Post(platform::MakePooled<SkillCommand>(self, skillIndex(), true));
}

bool SkillAction::Update() {
  if (!command()) return false;
  if (!command()->isDone()) return true;
  Actor* self = actor();
  const SkillData* skill = self ? ActionUtility::SkillData(*self, skillIndex()) : nullptr;
  if (skill && skill->division == SkillDivision::EnemySpecialAbility)
    if (ActorEvents* events = self->events()) events->onFinishedChargeAttackAction().Invoke();
  return false;
}

}  // namespace Battle
