#include "battle/skill/SkillEffectSchedule.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/ActorSkillEffectTrigger.h"

namespace Battle::Skill {

SkillEffectSchedule::TriggerList& SkillEffectSchedule::eventTriggers(EventType type) {
  switch (type) {
    case EventType::OnEnable:
      return enableTriggers;
    case EventType::OnInvoke:
      return invokeTriggers;
    case EventType::OnDisable:
      break;
  }
  return disableTriggers;
}

SkillEffectSchedule::ChainGuard::~ChainGuard() {
  if (--s.depth_ > 0 || !s.rearmPending_) return;
  s.rearmPending_ = false;
  // A schedule that ends again inside its own re-arm stays Dormant until enabled again.
  if (s.rearming_) return;
  s.rearming_ = true;
  s.SetEnabled(true);
  s.rearming_ = false;
}

void SkillEffectSchedule::SetEnabled(bool value) {
  if (value == enabled_) {
    if (value)
      for (auto trigger : TriggerList(invokeTriggers)) trigger->Reset();
    return;
  }
  if (value) {
    Arm();
    return;
  }
  for (auto trigger : TriggerList(enableTriggers)) trigger->SetEnabled(false);
  OnDisable();
}

void SkillEffectSchedule::Arm() {
  if (depth_ > 0) {
    rearmPending_ = true;
    return;
  }
  if (enableTriggers.empty()) {
    OnEnable();
    return;
  }
  for (auto trigger : TriggerList(enableTriggers)) {
    trigger->Reset();
    trigger->SetEnabled(true);
    if (enabled_) break;  // one fired at once; the rest were switched off by OnEnable
  }
}

void SkillEffectSchedule::OnEnable() {
  if (enabled_) return;
  ChainGuard guard(*this);
  enabled_ = true;
  onEnable.Invoke();
  for (auto trigger : TriggerList(enableTriggers)) trigger->SetEnabled(false);
  for (auto trigger : TriggerList(invokeTriggers)) {
    if (!enabled_) break;
    trigger->Reset();
    trigger->SetEnabled(true);
  }
  for (auto trigger : TriggerList(disableTriggers)) {
    if (!enabled_) break;
    trigger->Reset();
    trigger->SetEnabled(true);
  }
}

void SkillEffectSchedule::OnInvoke() {
  if (enabled_) onInvoke.Invoke();
}

void SkillEffectSchedule::OnDisable() {
  if (!enabled_) return;
  ChainGuard guard(*this);
  enabled_ = false;
  onDisable.Invoke();
  for (auto trigger : TriggerList(invokeTriggers)) trigger->SetEnabled(false);
  for (auto trigger : TriggerList(disableTriggers)) trigger->SetEnabled(false);
  if (repeat_) Arm();
}

void SkillEffectSchedule::Reset() {
  if (!enabled_) return;
  for (auto trigger : TriggerList(disableTriggers)) trigger->Reset();
  onReset.Invoke();
}

void SkillEffectSchedule::Clear() {
  onEnable.Clear();
  onInvoke.Clear();
  onDisable.Clear();
  onReset.Clear();
}

void SkillEffectSchedule::AddTrigger(const std::shared_ptr<ISkillEffectTrigger>& trigger) {
  if (!trigger) return;
  EventType type = trigger->eventType();
  eventTriggers(type).push_back(trigger);
  // Handlers hold the schedule by raw pointer: the schedule owns its trigger lists and the
  // scheduler keeps both alive together.
  switch (type) {
    case EventType::OnEnable:
      trigger->AddOnEvent([this] { OnEnable(); });
      break;
    case EventType::OnInvoke:
      trigger->AddOnEvent([this] { OnInvoke(); });
      break;
    case EventType::OnDisable:
      trigger->AddOnEvent([this] { OnDisable(); });
      break;
  }
}

void SkillEffectSchedule::AddTriggers(const TriggerList& triggers) {
  for (const auto& trigger : triggers) AddTrigger(trigger);
}

std::shared_ptr<SkillEffectSchedule> SkillEffectSchedule::Clone() const {
  return std::make_shared<SkillEffectSchedule>(effect_, repeat_);
}

std::shared_ptr<SkillEffectSchedule> SkillEffectSchedule::RecreateSchedule(Actor* target) {
  auto copy = Clone();
  ActorSkillBuilder builder(target);
  for (EventType role : {EventType::OnEnable, EventType::OnInvoke, EventType::OnDisable}) {
    for (const auto& trigger : eventTriggers(role)) {
      auto* old = dynamic_cast<ActorSkillEffectTrigger*>(trigger.get());
      if (!old) continue;
      // Made anew from the same record, so it watches the target.
      auto fresh = builder.CreateSkillEffectTrigger(old->args.type, old->args);
      if (!fresh) continue;
      fresh->SetEventType(old->eventType());
      copy->AddTrigger(fresh);
    }
  }
  SkillEffectSchedule* raw = copy.get();
  copy->onDisable.Add([raw, targetRef = engine::Ref<Actor>(target)] {
    if (Actor* t = targetRef.Get())
      if (ActorStatus* status = t->status()) status->RemoveSkillEffect(raw->effect(), raw);
  });
  copy->SetEnabled(true);
  return copy;
}

}  // namespace Battle::Skill
