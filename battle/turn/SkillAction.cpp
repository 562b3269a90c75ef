#include "battle/turn/SkillAction.h"

#include <string>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/turn/ActionUtility.h"
#include "battle/turn/ITurnActionPresentation.h"
#include "battle/turn/SkillCommand.h"

namespace Battle {

namespace {

// The skill's name, or an empty one for a slot without a skill.
const std::string& SkillName(Actor* actor, int32_t skillIndex) {
  static const std::string none;
  const SkillData* skill = actor ? ActionUtility::SkillData(*actor, skillIndex) : nullptr;
  return skill ? skill->name : none;
}

}  // namespace

// Every enemy placeholder is one: the name is copied once, in place, rather than assigned after.
SkillAction::SkillAction(Actor* actor, int32_t skillIndex, TurnActionOrder order, int32_t priority)
    : TurnActionOf(actor, order, priority, SkillName(actor, skillIndex)) {
  SetSkillIndex(skillIndex);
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
