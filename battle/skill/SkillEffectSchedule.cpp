#include "battle/skill/SkillEffectSchedule.h"

#include <cstddef>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/ActorSkillEffectTrigger.h"

namespace Battle::Skill {

namespace {

// Calls `f` on each trigger the list held when the walk began, holding each while it is called,
// as a walk over a copy of the list would, without making the copy: the lists only ever grow
// (AddTrigger appends; nothing erases), so their first entries stand through the walk. `f`
// answers false to stop.
template <class F>
void ForEachHeld(const SkillEffectSchedule::TriggerList& list, F&& f) {
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count && i < list.size(); ++i) {
    const std::shared_ptr<ISkillEffectTrigger> trigger = list[i];
    if (!f(*trigger)) return;
  }
}

}  // namespace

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
      ForEachHeld(invokeTriggers, [](ISkillEffectTrigger& trigger) {
        trigger.Reset();
        return true;
      });
    return;
  }
  if (value) {
    Arm();
    return;
  }
  ForEachHeld(enableTriggers, [](ISkillEffectTrigger& trigger) {
    trigger.SetEnabled(false);
    return true;
  });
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
  ForEachHeld(enableTriggers, [this](ISkillEffectTrigger& trigger) {
    trigger.Reset();
    trigger.SetEnabled(true);
    return !enabled_;  // one fired at once; the rest were switched off by OnEnable
  });
}

void SkillEffectSchedule::OnEnable() {
  if (enabled_) return;
  ChainGuard guard(*this);
  enabled_ = true;
  onEnable.Invoke();
  ForEachHeld(enableTriggers, [](ISkillEffectTrigger& trigger) {
    trigger.SetEnabled(false);
    return true;
  });
  const auto start = [this](ISkillEffectTrigger& trigger) {
    if (!enabled_) return false;
    trigger.Reset();
    trigger.SetEnabled(true);
    return true;
  };
  ForEachHeld(invokeTriggers, start);
  ForEachHeld(disableTriggers, start);
}

void SkillEffectSchedule::OnInvoke() {
  if (enabled_) onInvoke.Invoke();
}

void SkillEffectSchedule::OnDisable() {
  if (!enabled_) return;
  ChainGuard guard(*this);
  enabled_ = false;
  onDisable.Invoke();
  const auto stop = [](ISkillEffectTrigger& trigger) {
    trigger.SetEnabled(false);
    return true;
  };
  ForEachHeld(invokeTriggers, stop);
  ForEachHeld(disableTriggers, stop);
  if (repeat_) Arm();
}

void SkillEffectSchedule::Reset() {
  if (!enabled_) return;
  ForEachHeld(disableTriggers, [](ISkillEffectTrigger& trigger) {
    trigger.Reset();
    return true;
  });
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
