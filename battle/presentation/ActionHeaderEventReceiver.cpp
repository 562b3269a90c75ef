/*
 * Turns the notifications and timed events of an actor's running action script into calls on its
 * animation, skills, weapon form and the battle's presentation services. A start goes through the
 * pre-action and sets the play flag only when that is done, so OnStartScript leads to
 * OnFinishPreAction either directly or through a callback. The event handlers read the actor's
 * ActorActions for the mode and the running skill, and the two target lookups use the same state
 * to choose whom effects and bullets aim at. Services are fetched and tested at each use, so a
 * missing one skips its step or falls back.
 */
#include "battle/presentation/ActionHeaderEventReceiver.h"

#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/IActorCombatPresentation.h"
#include "battle/flow/IRoundPresentation.h"
#include "battle/presentation/ActionAssistant.h"
#include "battle/presentation/ActionDirector.h"
#include "battle/presentation/ActorActions.h"
#include "battle/presentation/ActorFormChanger.h"
#include "battle/presentation/IActionEventServices.h"
#include "battle/resources/ActionHeader.h"
#include "battle/resources/ActorWeapon.h"
#include "battle/skill/Skill.h"
#include "battle/turn/IPerformancePresentation.h"
#include "battle/turn/LinkSupportManager.h"
#include "battle/turn/TurnManager.h"
#include "battle/turn/TurnSequence.h"
#include "engine/SceneObject.h"
#include "engine/SiblingCache.h"

namespace Battle {

ENGINE_REGISTER_TYPE(ActionHeaderEventReceiver);

namespace {

// Stands in for the configured default only when the performance settings are not available.
constexpr float kDefaultEffectDuration = 6.0f;

// Looks at the first target object alone. A null skill, another ISkill implementation, an empty
// list or a first object that is not an Actor gives null, even if a later object is an actor.
Actor* FirstActorTarget(Skill::ISkill* skill) {
  auto* built = dynamic_cast<Skill::Skill*>(skill);
  if (!built) return nullptr;
  const std::vector<engine::Object*> objects = built->targetObjects();
  return objects.empty() ? nullptr : dynamic_cast<Actor*>(objects.front());
}

// These two locations are resolved through the cut scene's actor, not through the actor that
// receives the event.
bool AtSkillTarget(EffectLocation location) {
  return location == EffectLocation::SkillTarget || location == EffectLocation::SkillTargetRootBone;
}

// A null member or a missing manager gives an empty list, so callers can pass a target they have
// not tested and their loops simply do nothing.
std::vector<Actor*> LivingSideOf(Actor* member) {
  std::vector<Actor*> side;
  ActorManager* manager = ActorManager::Instance();
  if (!manager || !member) return side;
  for (Actor* a : manager->GetAllies(*member, false))
    if (!a->IsDead()) side.push_back(a);
  return side;
}

}  // namespace

ActorActions* ActionHeaderEventReceiver::actions() { return engine::CachedSibling(*this, actions_); }

ActionAssistant* ActionHeaderEventReceiver::actionAssistant() { return engine::CachedSibling(*this, actionAssistant_); }

// Null means the skill names no target, and callers then use the actor's ordinary Target(). The
// default branch covers the remaining modes, LinkAid among them, through the active skill.
Actor* ActionHeaderEventReceiver::ExecutionSkillTargetByActor(Actor& actor) {
  auto* acts = actor.GetComponent<ActorActions>();
  if (!acts) return nullptr;
  switch (acts->actionMode()) {
    case ActorActions::ActionMode::NormalAttack:
    case ActorActions::ActionMode::LinkSupport:
      return nullptr;
    case ActorActions::ActionMode::PassiveAbility:
      return FirstActorTarget(acts->GetPassiveSkill(acts->ExecutePassiveSkillIndex()));
    default:
      return FirstActorTarget(acts->GetActiveSkill(acts->ExecuteSkillIndex()));
  }
}

Actor* ActionHeaderEventReceiver::ExecutionSkillTarget() {
  IActionEventServices* services = IActionEventServices::Get();
  Actor* actor = services ? services->cutSceneActor() : nullptr;
  auto* acts = actor ? actor->GetComponent<ActorActions>() : nullptr;
  if (!acts) return nullptr;
  // In link support the index refers to the manager's skill list, not to the actor's active
  // skills, so it is checked against that list's size: with 3 skills, 0 to 2 are accepted and -1
  // gives null.
  if (acts->actionMode() == ActorActions::ActionMode::LinkSupport) {
    LinkSupportManager* links = LinkSupportManager::Instance();
    const int32_t index = acts->ExecuteSkillIndex();
    return links && index >= 0 && index < links->skillCount() ? FirstActorTarget(links->GetSkill(index)) : nullptr;
  }
  if (acts->actionMode() == ActorActions::ActionMode::PassiveAbility)
    return FirstActorTarget(acts->GetPassiveSkill(acts->ExecutePassiveSkillIndex()));
  return FirstActorTarget(acts->GetActiveSkill(acts->ExecuteSkillIndex()));
}

// --- script notifications ----------------------------------------------------------------------

void ActionHeaderEventReceiver::OnStartScript(ActionScript* script) {
  ActorActions* acts = actions();
  PlayScriptInfo* info = acts ? acts->PlayInfo() : nullptr;
  // Only the script held in the actor's play info may start. A notification for another one is
  // dropped, so it neither runs a pre-action nor reaches the listeners.
  if (!info || info->script.Get() != script) return;
  auto* header = dynamic_cast<ActionHeader*>(script);
  if (header) {
    // The callback tests this reference before using it, so a pre-action that ends when the
    // receiver is no longer there starts nothing.
    engine::Ref<ActionHeaderEventReceiver> self(this);
    auto finished = [self](ActionHeader* h) {
      if (self) self->OnFinishPreAction(h);
    };
    // With no assistant the pre-action counts as finished immediately, and the play flag is then
    // already set when the start event below is raised.
    if (ActionAssistant* assistant = actionAssistant())
      assistant->PreAction(*info, finished);
    else
      finished(header);
  }
  // Listeners get null when the script is not an action header, and in that case no pre-action was
  // run either.
  if (ActorEvents* e = events()) e->onStartScript().Invoke(header);
}

// The play info is fetched again because this can run from the assistant's callback. The pushes
// are activated before the play flag is set, and the flag is set even when the header, actor or
// services are missing.
void ActionHeaderEventReceiver::OnFinishPreAction(ActionHeader* header) {
  ActorActions* acts = actions();
  PlayScriptInfo* info = acts ? acts->PlayInfo() : nullptr;
  if (!info) return;
  if (header && actor())
    if (IActionEventServices* services = IActionEventServices::Get()) services->ActivatePusher(*actor(), header->pushs, *info);
  info->play = true;
}

void ActionHeaderEventReceiver::OnFinishScript(ActionScript* script) {
  if (ActorEvents* e = events()) e->onFinishScript().Invoke(dynamic_cast<ActionHeader*>(script));
  // The burst's switch voice: its actor speaks when another character who can act is next.
  TurnManager* turns = TurnManager::Instance();
  // The shared pointer keeps the sequence alive while its current action is used through a raw
  // pointer below.
  const std::shared_ptr<TurnSequence> sequence = turns ? turns->current() : nullptr;
  TurnAction* current = sequence ? sequence->current() : nullptr;
  Actor* burster = current ? current->actor() : nullptr;
  if (!burster || !burster->IsCharacter() || current->order() != TurnActionOrder::BurstAction) return;
  const TurnActionList actions = sequence->actions();
  // Writing the bound as i + 1 keeps an empty list from wrapping the unsigned size and leaves out
  // the last action, which has no successor. With 3 actions, i takes 0 and 1.
  for (size_t i = 0; i + 1 < actions.size(); ++i) {
    if (actions[i].get() != current) continue;
    Actor* next = actions[i + 1] ? actions[i + 1]->actor() : nullptr;
    // No voice is played if the same actor acts again, or if the next one is an enemy or frozen.
    // The search ends here either way, as only the direct successor counts.
    if (next && next != burster && next->IsCharacter() && !next->IsFreeze())
      if (IActorCombatPresentation* voices = IActorCombatPresentation::Get())
        voices->PlayPersonVoice(*burster, PersonVoiceSituation::Switch);
    break;
  }
}

void ActionHeaderEventReceiver::OnCancelScript(ActionScript* script) {
  if (ActorEvents* e = events()) e->onCancelScript().Invoke(dynamic_cast<ActionHeader*>(script));
}

// --- events on actors --------------------------------------------------------------------------

void ActionHeaderEventReceiver::OnReceiveEvent(ActionScript*, CameraEventArgs& e, const IActionEvent&, float) {
  if (IActionEventServices* services = IActionEventServices::Get()) services->PlayCutScene(e.animation.Get(), actor());
  if (IRoundPresentation* camera = IRoundPresentation::Get()) camera->SetKeepCamera(e.keepCamera);
}

void ActionHeaderEventReceiver::OnReceiveEvent(ActionScript* script, EffectEventArgs& e, const IActionEvent&, float) {
  Actor* self = actor();
  ActorActions* acts = actions();
  PlayScriptInfo* info = acts ? acts->PlayInfo() : nullptr;
  IActionEventServices* services = IActionEventServices::Get();
  if (!self || !info || !services) return;
  const float now = info->time();
  float end = e.to;
  // An end of exactly 0 means that the event sets none, so the default length is counted from the
  // current script time: at time 2 with the fallback of 6, the effect ends at 8.
  if (e.to == 0.0f) {
    IPerformancePresentation* settings = IPerformancePresentation::Get();
    end = now + (settings ? settings->defaultEffectDuration() : kDefaultEffectDuration);
  }
  // The trail takes the end as a point in script time, while the MakeEffect calls below take a
  // length: an end of 5 at time 2 gives 3.
  if (e.category == EffectCategory::WeaponTrail) return services->ActivateTrail(self, e, script, end);
  const float length = end - now;
  if (!e.group) {
    if (AtSkillTarget(e.location)) return services->MakeEffect(e, script, self, ExecutionSkillTarget(), length);
    // A link aid effect has the acting actor at both ends, whatever its Target() is.
    if (acts->actionMode() == ActorActions::ActionMode::LinkAid) return services->MakeEffect(e, script, self, self, length);
    Actor* target = ExecutionSkillTargetByActor(*self);
    return services->MakeEffect(e, script, self, target ? target : self->Target(), length);
  }
  if (AtSkillTarget(e.location)) {
    // A group event makes one effect for each living member of the chosen target's side, all
    // starting from this actor.
    for (Actor* member : LivingSideOf(ExecutionSkillTarget())) services->MakeEffect(e, script, self, member, length);
    return;
  }
  if (e.location == EffectLocation::Target || e.location == EffectLocation::TargetRootBone) {
    for (Actor* member : LivingSideOf(self->Target())) services->MakeEffect(e, script, self, member, length);
    return;
  }
  // For the other locations the roles turn round: each living member of the actor's own side is a
  // source, and all of them aim at the actor's one target.
  for (Actor* member : LivingSideOf(self)) services->MakeEffect(e, script, member, self->Target(), length);
}

void ActionHeaderEventReceiver::OnReceiveEvent(ActionScript* script, MotionEventArgs& e, const IActionEvent&, float) {
  auto* header = dynamic_cast<ActionHeader*>(script);
  Actor* self = actor();
  ActorAnimation* animation = anime();
  if (!header || !self || !animation) return;
  const engine::AnimationClip* clip = e.motion();
  // The start time is converted to a fraction of the clip, so 0.5 in a clip of length 2 becomes
  // 0.25. A missing or zero-length clip starts at 0, which avoids the division.
  const float start = clip && clip->length() > 0.0f ? e.startTime / clip->length() : 0.0f;
  const float transition =
      e.isOverrideTransitionDuration ? e.transitionDuration : ActorAnimation::TRANSITION_DURATION_UNSET;
  WeaponForm form = e.isChangingForm ? e.form : header->weaponForm;
  // This step comes last, so for a character under a Divider header the weapon's default form
  // replaces both the header's form and one the event asked for.
  if (header->weaponForm == WeaponForm::Divider && self->IsCharacter())
    if (auto* weapon = GetSceneObject()->GetComponentInChildren<ActorWeapon>(true)) form = weapon->defaultForm();
  if (auto* changer = GetComponent<ActorFormChanger>()) changer->FormChange(form);
  animation->PlaySlot(clip, false, e.absorbOffset, static_cast<BalancerMode>(e.balancerMode), start, transition);
  // While the lock is held the speed set elsewhere stays. Otherwise event and script speeds
  // multiply, so 1.5 and 2 play at 3, and UpdateSpeed has to follow the assignment.
  if (!animation->resetMotionSpeedLock) {
    animation->motionSpeed = e.speed * script->speed();
    animation->UpdateSpeed();
  }
}

void ActionHeaderEventReceiver::OnReceiveEvent(ActionScript*, FacialEventArgs& e, const IActionEvent&, float) {
  Actor* self = actor();
  ActorAnimation* animation = anime();
  if (!self || !animation || e.facialClips.empty()) return;
  // Index 0 is valid because an empty list has already returned. It remains the choice for other
  // persons, and for person 1 when no clip name carries the gender mark.
  size_t index = 0;
  if (self->PersonID() == 1) {
    const std::string mark = self->Gender() == GameDefine::GenderType::Female ? "_Female_" : "_Male_";
    for (size_t i = 0; i < e.facialClips.size(); ++i)
      if (e.facialClips[i] && e.facialClips[i]->Name().find(mark) != std::string::npos) {
        index = i;
        break;
      }
  }
  animation->PlayFacial(e.facialClips[index].Get(), e.looping);
}

void ActionHeaderEventReceiver::OnReceiveEvent(ActionScript* script, SkillEventArgs& e, const IActionEvent&, float) {
  auto* header = dynamic_cast<ActionHeader*>(script);
  ActorActions* acts = actions();
  Actor* self = actor();
  if (!header || !acts || !self) return;
  const float weight = header->CalcSkillEventWeight(e);
  IActionEventServices* services = IActionEventServices::Get();
  // The lock covers the skill effect and the burst notification. Nothing between the two calls
  // returns early, and a new exit placed there would have to release the lock first.
  if (services) services->SetEffectsLocked(true);
  // Event numbers count from 1 and skill effects from 0, so event value 1 applies effect 0.
  if (acts->actionMode() == ActorActions::ActionMode::PassiveAbility)
    acts->PassiveSkillEffect(e.skillEffect - 1, e.hitStop, e.stumbleType, weight);
  else
    acts->ActiveSkillEffect(e.skillEffect - 1, e.hitStop, e.stumbleType, weight);
  if (acts->IsInvokeBurstAbility() && header->IsLastSkillEvent(&e))
    if (Actor* target = self->Target())
      if (ActorEvents* te = target->events()) te->onLastBurstSkillDamageEvent().Invoke(self);
  if (services) services->SetEffectsLocked(false);
}

void ActionHeaderEventReceiver::OnReceiveEvent(ActionScript* script, BulletEventArgs& e, const IActionEvent&, float) {
  auto* header = dynamic_cast<ActionHeader*>(script);
  Actor* self = actor();
  // The negative test must come before the cast, which would turn -1 into a huge unsigned index.
  if (!header || !self || e.bullet < 0 || static_cast<size_t>(e.bullet) >= header->bulletData.size()) return;
  Actor* target = self->Target();
  // A group script spreads its bullets over the living members of the current target's side.
  // Without a target, the enemies' side is used.
  if (header->bulletsGroup) {
    std::vector<Actor*> candidates;
    if (ActorManager* manager = ActorManager::Instance()) {
      if (target && target->IsCharacter()) {
        // The player goes in first, so bullet 0 is aimed at the player while alive.
        if (Actor* player = manager->Player(); player && player->IsAlive()) candidates.push_back(player);
        for (Actor* a : manager->NonPlayers())
          if (a->IsAlive()) candidates.push_back(a);
      } else {
        for (Actor* a : manager->Enemies())
          if (a->IsAlive()) candidates.push_back(a);
      }
    }
    // Nobody left on that side: no bullet rather than a division by nothing.
    if (candidates.empty()) return;
    // Bullets beyond the number of candidates start again from the first: with 3 candidates,
    // bullets 0 to 4 go to 0, 1, 2, 0, 1.
    target = candidates[static_cast<size_t>(e.bullet) % candidates.size()];
  } else if (Actor* skillTarget = ExecutionSkillTargetByActor(*self)) {
    // The running skill's own target takes precedence; in a normal attack there is none, and
    // Target() stands.
    target = skillTarget;
  }
  if (IActionEventServices* services = IActionEventServices::Get())
    services->CreateBullet(self, target, header->bulletData[static_cast<size_t>(e.bullet)]);
  ActorActions* acts = actions();
  // The last burst event is raised as soon as the bullet has been requested, and it goes to the
  // actor's current target even if the bullet was aimed at someone else.
  if (acts && acts->IsInvokeBurstAbility() && header->IsLastSkillEvent(&e))
    if (Actor* current = self->Target())
      if (ActorEvents* te = current->events()) te->onLastBurstSkillDamageEvent().Invoke(self);
}

}  // namespace Battle
