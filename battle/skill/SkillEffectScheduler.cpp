/*
 * Keeps one schedule for each target an effect reaches and lets triggers decide when the effect
 * runs. Invoke checks both objects, takes the target's schedule from GetCachedSchedule and enables
 * it. The schedule's events come back through the listeners added there: enabling registers the
 * effect on the target's status, firing runs the base invoker, and disabling removes the effect
 * again. Those listeners capture this scheduler, so the destructor has to drop them.
 */
#include "battle/skill/SkillEffectScheduler.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/ActorSkillEffectTrigger.h"
#include "battle/skill/triggers/OnInvoke.h"

namespace Battle::Skill {

namespace {

bool HasRole(const std::vector<std::shared_ptr<ISkillEffectTrigger>>& triggers, SkillEffectTrigger::EventType role) {
  for (const auto& t : triggers)
    if (t && t->eventType() == role) return true;
  return false;
}

Actor* LiveActor(engine::Object* object) {
  auto* actor = dynamic_cast<Actor*>(object);
  if (!actor || !static_cast<engine::Object*>(actor)->IsAlive()) return nullptr;
  return actor;
}

}  // namespace

SkillEffectScheduler::SkillEffectScheduler(std::shared_ptr<ISkillEffect> effect, std::shared_ptr<ISkillTarget> target,
                                           ConditionList conditions, std::shared_ptr<ISkillTarget> conditionTarget,
                                           std::vector<std::shared_ptr<ISkillEffectTrigger>> triggers, bool repeat)
    : SkillEffectInvoker(std::move(effect), std::move(target), std::move(conditions), std::move(conditionTarget)),
      triggers_(std::move(triggers)),
      repeat_(repeat) {
  using Role = SkillEffectTrigger::EventType;
  // Fills the enable and invoke roles when no trigger has them: a list holding just one disable
  // trigger grows from 1 entry to 3. The disable role gets no default.
  bool noEnable = !HasRole(triggers_, Role::OnEnable);
  bool noInvoke = !HasRole(triggers_, Role::OnInvoke);
  if (noEnable) triggers_.push_back(CreateInvokeTrigger(Role::OnEnable));
  if (noInvoke) triggers_.push_back(CreateInvokeTrigger(Role::OnInvoke));
}

SkillEffectScheduler::~SkillEffectScheduler() {
  // The shared triggers outlive nothing of ours: detach them from the schedules they call.
  for (auto& [target, schedule] : schedules_) schedule->Clear();
  for (auto& t : triggers_) t->Clear();
}

std::shared_ptr<ISkillEffectTrigger> SkillEffectScheduler::CreateInvokeTrigger(SkillEffectTrigger::EventType eventType) {
  auto trigger = std::make_shared<Triggers::OnInvoke>();
  trigger->args.type = SkillEffectTriggerType::Invoke;
  trigger->SetEventType(eventType);
  return trigger;
}

// The map key is just an address, so the stored reference has to lead to that same object before
// an entry counts as the target's.
bool SkillEffectScheduler::IsSameTarget(engine::Object* target) const {
  auto it = targets_.find(target);
  return it != targets_.end() && static_cast<engine::Object*>(it->second.Get()) == target;
}

std::shared_ptr<SkillEffectSchedule> SkillEffectScheduler::schedule(engine::Object* target) const {
  auto it = schedules_.find(target);
  return it == schedules_.end() || !IsSameTarget(target) ? nullptr : it->second;
}

bool SkillEffectScheduler::Invoke(engine::Object* owner, engine::Object* target, float weight) {
  Actor* ownerActor = LiveActor(owner);
  Actor* targetActor = LiveActor(target);
  if (!ownerActor || !targetActor) return false;
  auto s = GetCachedSchedule(ownerActor, targetActor, weight);
  schedules_[target] = s;
  s->SetEnabled(true);
  return true;
}

std::shared_ptr<SkillEffectSchedule> SkillEffectScheduler::GetCachedSchedule(Actor* owner, Actor* target, float weight) {
  engine::Object* key = target;
  if (auto it = schedules_.find(key); it != schedules_.end() && it->second) {
    // The invoke listener has captured the weight, so a schedule made with 1.0 is reused for 1.0
    // but replaced for 0.5.
    if (weights_[key] == weight && IsSameTarget(key)) return it->second;
    auto old = it->second;
    // Disabling comes before Clear, since the onDisable listener is what takes the old effect off
    // the target's status.
    old->SetEnabled(false);
    old->Clear();
    retired_.push_back(old);
    schedules_.erase(key);
  }
  auto s = std::make_shared<SkillEffectSchedule>(effect_.get(), repeat_);
  // An owner targeting itself uses the scheduler's own triggers; for another target they are
  // rebuilt from their arguments, so the two schedules do not share trigger state.
  if (owner == target) {
    s->AddTriggers(triggers_);
  } else {
    ActorSkillBuilder builder(owner);
    for (const auto& t : triggers_) {
      auto* actorTrigger = dynamic_cast<ActorSkillEffectTrigger*>(t.get());
      if (!actorTrigger) continue;
      std::shared_ptr<ISkillEffectTrigger> fresh =
          actorTrigger->args.type == SkillEffectTriggerType::Invoke && !actorTrigger->actor
              ? CreateInvokeTrigger(t->eventType())  // the defaults watch nobody
              : builder.CreateSkillEffectTrigger(actorTrigger->args.type, actorTrigger->args);
      if (!fresh) continue;
      // The role is not part of the arguments, so it is copied before the schedule receives the
      // trigger.
      fresh->SetEventType(t->eventType());
      s->AddTrigger(fresh);
    }
  }
  SkillEffectSchedule* raw = s.get();
  // The schedule owns its listeners, so a shared pointer captured in one would keep it alive
  // forever.
  std::weak_ptr<SkillEffectSchedule> weak = s;
  engine::Ref<Actor> ownerRef(owner);
  engine::Ref<Actor> targetRef(target);
  s->onEnable.Add([this, weak, targetRef] {
    if (Actor* t = targetRef.Get())
      if (ActorStatus* status = t->status()) status->AddSkillEffect(effect_.get(), weak.lock());
  });
  s->onInvoke.Add([this, ownerRef, targetRef, weight] {
    Actor* o = ownerRef.Get();
    Actor* t = targetRef.Get();
    // The qualified call runs the base class's code; a plain Invoke would come back to the
    // override and enable the schedule again.
    if (o && t) SkillEffectInvoker::Invoke(o, t, weight);
  });
  s->onDisable.Add([this, raw, targetRef] {
    if (Actor* t = targetRef.Get())
      if (ActorStatus* status = t->status()) status->RemoveSkillEffect(effect_.get(), raw);
  });
  // The three maps share this key and are written together, because the reuse test above reads all
  // of them.
  schedules_[key] = s;
  weights_[key] = weight;
  targets_[key] = targetRef;
  return s;
}

}  // namespace Battle::Skill
