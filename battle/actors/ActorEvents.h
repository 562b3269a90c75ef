/*
 * Gives each kind of occurrence its own typed listener list, stored by value in the component and
 * reached through a getter that returns it by reference. Whoever raises an event calls Invoke on
 * that reference, and whoever listens calls Add and Remove on it, so neither side needs to know
 * the other. A landed hit shows the path: ActorHitProcessor invokes onHitDamage, ActorHitDamage
 * listens there, shows the reaction and then invokes onDamage. One macro writes the accessors,
 * while the fields are declared by hand and must match it in name and type.
 */
#pragma once
// The per-actor hub through which the actor's components, the turn engine, the skills and the
// presentation tell each other what happened to the actor.
#include <cstdint>

#include "data/battle/ActorParameterType.h"
#include "battle/actors/AttackInfo.h"
#include "battle/actors/HealInfo.h"
#include "battle/actors/HitInfo.h"
#include "battle/actors/ListenerEvent.h"
#include "battle/actors/ParameterEffectInfo.h"
#include "battle/actors/StatusAilmentEffectInfo.h"
#include "data/battle/WeaponForm.h"
#include "engine/Behaviour.h"

namespace Battle {

// Forward declarations are enough, because the events carry only pointers to these types.
class ActionHeader;
namespace Skill {
class ISkill;
class ISkillEffect;
}  // namespace Skill

// The info structs travel by const reference to the raiser's own object, so a listener that needs
// one after the call must copy it. Components reach the hub through ActorBehaviour::events() and
// test the result for null, so without this component their announcements are skipped.
class ActorEvents : public engine::Behaviour {
 public:
  using Event = ListenerEvent<>;
  using IntEvent = ListenerEvent<int32_t>;
  using BoolEvent = ListenerEvent<bool>;
  using ActorEvent = ListenerEvent<Actor*>;
  using AttackEvent = ListenerEvent<const AttackInfo&>;
  using HitEvent = ListenerEvent<const HitInfo&>;
  using HealEvent = ListenerEvent<const HealInfo&>;
  using SkillEffectEvent = ListenerEvent<Skill::ISkillEffect*>;
  using ParameterChangeEvent = ListenerEvent<const ParameterEffectInfo&>;
  using ParameterResetEvent = ListenerEvent<ActorParameterType, ParameterEffectType>;
  using StatusAilmentsEvent = ListenerEvent<const StatusAilmentEffectInfo&>;
  // Null when an action could not start.
  using ActionHeaderEvent = ListenerEvent<ActionHeader*>;
  using SkillEvent = ListenerEvent<Skill::ISkill*, int32_t>;
  using SwitchWeaponEvent = ListenerEvent<WeaponForm>;

// For onDamage this writes onDamage(), which returns onDamage_, and SetOnDamage(AttackEvent). The
// setter's name is a separate argument because the preprocessor cannot capitalise the first
// letter. The getter hands out the live event, so adding a listener through it keeps the others,
// whereas the setter replaces the stored event as a whole.
#define BATTLE_ACTOR_EVENT(Kind, name, Setter) \
  Kind& name() { return name##_; }              \
  void Setter(Kind event) { name##_ = std::move(event); }

  // A new event needs a line here, a field of the same kind with a trailing underscore below, and
  // one more in kEventCount, which is written by hand and not derived from this list.
  BATTLE_ACTOR_EVENT(AttackEvent, onDamage, SetOnDamage)
  BATTLE_ACTOR_EVENT(HealEvent, onHeal, SetOnHeal)
  BATTLE_ACTOR_EVENT(AttackEvent, onHitDamage, SetOnHitDamage)
  BATTLE_ACTOR_EVENT(AttackEvent, onHitGuard, SetOnHitGuard)
  BATTLE_ACTOR_EVENT(HitEvent, onKillEnemy, SetOnKillEnemy)
  BATTLE_ACTOR_EVENT(IntEvent, onSkillFinish, SetOnSkillFinish)
  BATTLE_ACTOR_EVENT(Event, onStepFinish, SetOnStepFinish)
  BATTLE_ACTOR_EVENT(SkillEffectEvent, onAddSkillEffect, SetOnAddSkillEffect)
  BATTLE_ACTOR_EVENT(SkillEffectEvent, onRemoveSkillEffect, SetOnRemoveSkillEffect)
  BATTLE_ACTOR_EVENT(ParameterChangeEvent, onAddParameterEffect, SetOnAddParameterEffect)
  BATTLE_ACTOR_EVENT(ParameterChangeEvent, onRemoveParameterEffect, SetOnRemoveParameterEffect)
  BATTLE_ACTOR_EVENT(ParameterResetEvent, onResetParameter, SetOnResetParameter)
  BATTLE_ACTOR_EVENT(StatusAilmentsEvent, onRemoveStatusAilment, SetOnRemoveStatusAilment)
  BATTLE_ACTOR_EVENT(StatusAilmentsEvent, onAddStatusAilment, SetOnAddStatusAilment)
  BATTLE_ACTOR_EVENT(StatusAilmentsEvent, onAddStatusAilmentAction, SetOnAddStatusAilmentAction)
  BATTLE_ACTOR_EVENT(ActionHeaderEvent, onFinishScript, SetOnFinishScript)
  BATTLE_ACTOR_EVENT(ActionHeaderEvent, onCancelScript, SetOnCancelScript)
  BATTLE_ACTOR_EVENT(ActionHeaderEvent, onReadyNextScript, SetOnReadyNextScript)
  BATTLE_ACTOR_EVENT(ActionHeaderEvent, onStartScript, SetOnStartScript)
  BATTLE_ACTOR_EVENT(SkillEvent, onInvokeSkill, SetOnInvokeSkill)
  BATTLE_ACTOR_EVENT(Event, onAnimationFinish, SetOnAnimationFinish)
  BATTLE_ACTOR_EVENT(Event, onAnimationChangeOnce, SetOnAnimationChangeOnce)
  BATTLE_ACTOR_EVENT(ActorEvent, onChangeTarget, SetOnChangeTarget)
  BATTLE_ACTOR_EVENT(Event, onHomingFinish, SetOnHomingFinish)
  BATTLE_ACTOR_EVENT(SwitchWeaponEvent, onSwitchWeapon, SetOnSwitchWeapon)
  BATTLE_ACTOR_EVENT(IntEvent, onUsedBurstSkill, SetOnUsedBurstSkill)
  BATTLE_ACTOR_EVENT(Event, onDeadFinish, SetOnDeadFinish)
  BATTLE_ACTOR_EVENT(Event, onAppearFinish, SetOnAppearFinish)
  BATTLE_ACTOR_EVENT(Event, onReborn, SetOnReborn)
  BATTLE_ACTOR_EVENT(Event, onRevive, SetOnRevive)
  BATTLE_ACTOR_EVENT(ActorEvent, onLastBurstSkillDamageEvent, SetOnLastBurstSkillDamageEvent)
  BATTLE_ACTOR_EVENT(Event, onLongDownEvent, SetOnLongDownEvent)
  BATTLE_ACTOR_EVENT(BoolEvent, onChangedForceActivationState, SetOnChangedForceActivationState)
  BATTLE_ACTOR_EVENT(Event, onFinishedChargeAttackAction, SetOnFinishedChargeAttackAction)
  BATTLE_ACTOR_EVENT(Event, onStartChargeAttackAction, SetOnStartChargeAttackAction)
  BATTLE_ACTOR_EVENT(AttackEvent, onStartDamageStep, SetOnStartDamageStep)
  BATTLE_ACTOR_EVENT(AttackEvent, onFinishedDamageStep, SetOnFinishedDamageStep)
  BATTLE_ACTOR_EVENT(AttackEvent, onFinishedDebugDamageStep, SetOnFinishedDebugDamageStep)
  BATTLE_ACTOR_EVENT(AttackEvent, onHitDebugDamage, SetOnHitDebugDamage)
  BATTLE_ACTOR_EVENT(Event, onStartLinkAid, SetOnStartLinkAid)
  BATTLE_ACTOR_EVENT(Event, onFinishedLinkAid, SetOnFinishedLinkAid)
  BATTLE_ACTOR_EVENT(IntEvent, onChargedCoolTime, SetOnChargedCoolTime)
#undef BATTLE_ACTOR_EVENT

  static constexpr int kEventCount = 42;

 private:
  // Raised by ActorHitDamage as its last step, also for a hit that caused no visible reaction.
  AttackEvent onDamage_;
  // Raised by ActorHitProcessor::Heal before it considers the voice line and the sound effect.
  HealEvent onHeal_;
  // Raised by both ActorHitProcessor::ReactHit and Damage, so a listener cannot tell from the
  // event which of the two was called.
  AttackEvent onHitDamage_;
  AttackEvent onHitGuard_;
  HitEvent onKillEnemy_;
  IntEvent onSkillFinish_;
  Event onStepFinish_;
  SkillEffectEvent onAddSkillEffect_;
  SkillEffectEvent onRemoveSkillEffect_;
  ParameterChangeEvent onAddParameterEffect_;
  ParameterChangeEvent onRemoveParameterEffect_;
  // Names the parameter and the kind of effect by value, where the add and remove events above
  // pass a whole ParameterEffectInfo.
  ParameterResetEvent onResetParameter_;
  StatusAilmentsEvent onRemoveStatusAilment_;
  StatusAilmentsEvent onAddStatusAilment_;
  StatusAilmentsEvent onAddStatusAilmentAction_;
  // Listeners of the four script events must test the header pointer before using it.
  ActionHeaderEvent onFinishScript_;
  ActionHeaderEvent onCancelScript_;
  ActionHeaderEvent onReadyNextScript_;
  ActionHeaderEvent onStartScript_;
  SkillEvent onInvokeSkill_;
  // Comes from ActorAnimation::FinishMotion, which is also how a motion ends on an actor without
  // animators.
  Event onAnimationFinish_;
  Event onAnimationChangeOnce_;
  ActorEvent onChangeTarget_;
  Event onHomingFinish_;
  SwitchWeaponEvent onSwitchWeapon_;
  IntEvent onUsedBurstSkill_;
  Event onDeadFinish_;
  Event onAppearFinish_;
  Event onReborn_;
  Event onRevive_;
  ActorEvent onLastBurstSkillDamageEvent_;
  Event onLongDownEvent_;
  BoolEvent onChangedForceActivationState_;
  Event onFinishedChargeAttackAction_;
  Event onStartChargeAttackAction_;
  AttackEvent onStartDamageStep_;
  AttackEvent onFinishedDamageStep_;
  AttackEvent onFinishedDebugDamageStep_;
  // Separate from onHitDamage_, the only event ActorHitDamage subscribes to, so raising this one
  // triggers no stagger there.
  AttackEvent onHitDebugDamage_;
  Event onStartLinkAid_;
  Event onFinishedLinkAid_;
  IntEvent onChargedCoolTime_;
};

}  // namespace Battle
