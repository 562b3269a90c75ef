/*
 * Applies a signed change to one parameter of the target, with the constructor fixing the sign,
 * the scale and the operate mode. Apply rolls for debuffs, decides whether the change is
 * announced, plays a voice and hands the operator to the target's ActorStatus. Two combined
 * parameter types also write the two separate parameters they stand for. The same class serves
 * four effect kinds, told apart by baseUp_ and isBuff_.
 */
#include "battle/skill/effects/Parameter.h"

#include <memory>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/BattleCalculator.h"
#include "battle/actors/IActorCombatPresentation.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/ChangeType.h"
#include "battle/skill/ISkill.h"
#include "battle/skill/SkillEffectGroup.h"
#include "battle/skill/effects/EffectSupport.h"
#include "battle/skill/effects/ISkillEffectPresentation.h"

namespace Battle::Skill::Effects {

namespace {

// Power and Fixed are added as plain amounts; every other value type acts as a correction.
ParameterOperateMode ModeOf(ValueType valueType) {
  return valueType == ValueType::Power || valueType == ValueType::Fixed ? ParameterOperateMode::Add
                                                                         : ParameterOperateMode::Correct;
}

}  // namespace

// A Rate debuff of 20 is stored as -0.2 in Correct mode, while a Fixed buff of 20 stays 20 in Add
// mode. Just Rate and MaxRate are divided by 100.
Parameter::Parameter(ActorParameterType parameter, ValueType valueType, float value, bool baseUp, bool isBuff,
                     float applySuccessOdds, bool useAgainstSpecial)
    : ActorSkillEffect(applySuccessOdds, !isBuff, false),
      parameter_(parameter),
      operateMode_(ModeOf(valueType)),
      value_(valueType == ValueType::Rate || valueType == ValueType::MaxRate ? value / 100.0f : value),
      baseUp_(baseUp),
      isBuff_(isBuff),
      useAgainstSpecial_(useAgainstSpecial) {
  // Callers pass a positive strength for debuffs and base decreases too; the sign is applied here,
  // once.
  if (!isBuff_) value_ = -value_;
}

bool Parameter::IsPassiveAndNoActionHeaderEffect(Actor& owner, ISkill* skill, ISkillEffect* effect) {
  // Effects are compared by address, so another effect with equal settings does not count as this
  // one.
  if (effect != this) return false;
  ISkillEffectPresentation* presentation = ISkillEffectPresentation::Get();
  return presentation && !presentation->HasPassiveSkillActionHeader(owner, skill);
}

bool Parameter::IsDiplayIconEffect(Actor& owner) {
  ISkillEffectPresentation* presentation = ISkillEffectPresentation::Get();
  // With no presentation installed there is nothing to look the passives up in, and the change
  // counts as announced.
  if (!presentation) return true;
  for (ISkill* skill : presentation->GetPassiveSkills(owner)) {
    if (!skill) continue;
    for (ISkillEffect* effect : skill->effects()) {
      if (IsPassiveAndNoActionHeaderEffect(owner, skill, effect)) return false;
      // Groups are searched one level deep: their direct members are compared, but a group inside
      // a group is not opened.
      if (auto* group = dynamic_cast<SkillEffectGroup*>(effect))
        for (ISkillEffect* member : group->effects())
          if (IsPassiveAndNoActionHeaderEffect(owner, skill, member)) return false;
    }
  }
  return true;
}

void Parameter::Apply(Actor& owner, Actor& target) {
  ActorStatus* status = target.status();
  if (!status || status->hp() <= 0) return;
  // Buffs and base increases skip the roll and always get through. On a failed roll, a target with
  // perfect resistance shows the resist text, and any other target gets the ordinary failure.
  if (!isBuff_ && !BattleCalculator::IsSuccessApplyEffect(owner, target, parameter_, applySuccessOdds())) {
    if (BattleCalculator::IsPerfectResist(target, parameter_))
      Support::ShowResistText(target);
    else
      FailedEffectAction(&target);
    return;
  }
  const bool notify = IsDiplayIconEffect(owner);
  // The voice plays when a non-enemy owner affects somebody other than itself, and before the
  // status has accepted the change.
  if (&owner != &target && !owner.IsEnemy())
    if (IActorCombatPresentation* presentation = IActorCombatPresentation::Get())
      presentation->PlayPersonVoice(target, isBuff_ ? PersonVoiceSituation::HitBuffAbility
                                                    : PersonVoiceSituation::HitDebuffAbility);
  // A base change has no effect to end it, so it stays for the battle.
  ISkillEffect* effect = baseUp_ ? nullptr : this;
  // A refused change stops here, so the companion parameters below are not touched either.
  if (!status->OperateParameter(&owner, operateMode_, parameter_, value_, effect, isBuff_, notify, useAgainstSpecial_))
    return;
  // Companions take the same value, mode and effect key as the main change but pass false for
  // notify, so a combined change is not announced three times.
  const auto companion = [&](ActorParameterType type) {
    status->OperateParameter(&owner, operateMode_, type, value_, effect, isBuff_, false, useAgainstSpecial_);
  };
  if (parameter_ == ActorParameterType::ResistDebuffAndBadStatusAilments) {
    companion(ActorParameterType::ResistDebuff);
    companion(ActorParameterType::ResistBadStatusAilments);
  } else if (parameter_ == ActorParameterType::DebuffsAndBadStatusAilmentsSuccessOdds) {
    companion(ActorParameterType::DebuffSuccessOdds);
    companion(ActorParameterType::BadStatusAilmentsSuccessOdds);
  }
}

namespace {

void AddKind(SkillEffectType kind, bool baseUp, bool isBuff, bool recipeSpecial) {
  ActorSkillBuilder::AddEffectCreator(kind, [baseUp, isBuff, recipeSpecial](const SkillEffectArgs& a) {
    // recipeSpecial gates the recipe's flag: it is passed on for Buff, while the other three kinds
    // ignore it.
    return std::make_shared<Parameter>(ChangeType<ActorParameterType>(a.target), a.valueType, a.value, baseUp, isBuff,
                                       a.applySuccessOdds, recipeSpecial && a.useAgainstSpecial);
  });
}

const ActorSkillCreatorRegistration registration([] {
  AddKind(SkillEffectType::Buff, false, true, true);
  AddKind(SkillEffectType::Debuff, false, false, false);
  AddKind(SkillEffectType::BaseUp, true, true, false);
  AddKind(SkillEffectType::BaseDown, true, false, false);
});

}  // namespace
}  // namespace Battle::Skill::Effects
