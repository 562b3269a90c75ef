/*
 * Tracks the schedules of one actor's effects and the ailments those effects brought. An ailment
 * enters through AddStatusAilment, which records the adder, builds a skill if one is needed and
 * invokes it. It leaves when Remove takes the adder's schedule out, or for all its adders at once
 * in a cure. Adders, skills and skill-to-adder pairs sit in separate maps that have to be changed
 * together. Disabling a schedule, calling the handler or running a callback may lead back into
 * these methods, so lookups made before such a call are repeated after it.
 */
#include "battle/skill/ActorSkillEffectContainer.h"

#include <algorithm>
#include <cstdint>

#include "app/ServiceSlot.h"
#include "battle/skill/StatusAilmentSkillBuilder.h"
#include "battle/skill/effects/StatusAilment.h"

namespace Battle::Skill {

namespace {
const Effects::StatusAilment* AsStatusAilmentEffect(const ISkillEffect* effect) {
  return effect ? effect->AsStatusAilment() : nullptr;
}

template <class V>
bool Holds(const std::vector<V>& list, const V& v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}
}  // namespace

ActorSkillEffectContainer::ActorSkillEffectContainer(Actor* actor, ISkillEffectResetHandler* handler)
    : actor_(actor), handler_(handler) {}

// The disable listeners capture this container, so they must come off every schedule that outlives
// it; an expired weak pointer needs nothing.
ActorSkillEffectContainer::~ActorSkillEffectContainer() {
  for (auto& [weak, token] : hooks_) {
    if (auto schedule = weak.lock()) schedule->onDisable.Remove(token);
  }
}

void ActorSkillEffectContainer::HookDisable(const SchedulePtr& schedule, std::function<void()> listener) {
  hooks_.emplace_back(schedule, schedule->onDisable.Add(std::move(listener)));
}

SkillEffectSchedule* ActorSkillEffectContainer::FirstSchedule(ISkillEffect* effect) const {
  const auto* list = effectSchedules_.Find(effect);
  return list && !list->empty() ? list->front().get() : nullptr;
}

bool ActorSkillEffectContainer::Add(ISkillEffect* effect, SchedulePtr schedule) {
  if (auto* list = effectSchedules_.Find(effect)) {
    // A re-applied effect lasts anew; the new schedule is not stored.
    if (!list->empty()) list->front()->Reset();
    return false;
  }
  std::vector<SchedulePtr> list;
  if (!spareLists_.empty()) {
    list = std::move(spareLists_.back());
    spareLists_.pop_back();
  }
  list.push_back(std::move(schedule));
  effectSchedules_.Add(effect, std::move(list));
  return true;
}

// Withdraws the effect's ailments, then runs its removal callbacks, and only then erases the
// schedule. A schedule not listed for the effect returns false and changes nothing.
bool ActorSkillEffectContainer::Remove(ISkillEffect* effect, SkillEffectSchedule* schedule) {
  const auto* list = effectSchedules_.Find(effect);
  if (!list) return false;
  if (std::none_of(list->begin(), list->end(), [&](const SchedulePtr& s) { return s.get() == schedule; })) return false;
  // Keep the schedule alive through the re-entrant calls below.
  SchedulePtr keep;
  for (const auto& s : *list) {
    if (s.get() == schedule) keep = s;
  }

  if (AsStatusAilmentEffect(effect)) {
    // The types are collected first because RemoveStatusAilment edits the adder lists being walked
    // here. They are released bit by bit in ascending order: flags of 5 give calls for 1 and then
    // 4.
    uint32_t flags = 0;
    statusAilmentAddEffects_.ForEach([&](StatusAilments type, const std::vector<ISkillEffect*>& adders) {
      if (Holds(adders, effect)) flags |= static_cast<uint32_t>(type);
    });
    for (int bit = 0; bit < 32; ++bit) {
      const uint32_t flag = 1u << bit;
      if (flags & flag) RemoveStatusAilment(static_cast<StatusAilments>(static_cast<int32_t>(flag)), effect);
    }
  }

  if (auto* callbacks = removeCallbacks_.Find(effect)) {
    // Taken out of the map before running, so a nested Remove cannot run the same callbacks twice
    // and a callback may subscribe anew.
    auto run = std::move(*callbacks);
    removeCallbacks_.Remove(effect);
    for (auto& callback : run) {
      if (callback) callback();
    }
  }

  if (auto* schedules = effectSchedules_.Find(effect)) {
    auto it =
        std::find_if(schedules->begin(), schedules->end(), [&](const SchedulePtr& s) { return s.get() == schedule; });
    if (it != schedules->end()) schedules->erase(it);
    if (schedules->empty()) {
      // The list is empty here, so only its storage is kept for the next Add.
      if (spareLists_.size() < kSpareLists) spareLists_.push_back(std::move(*schedules));
      effectSchedules_.Remove(effect);
    }
  }
  return true;
}

// Works on copied shared pointers, since ending a schedule can unregister effects during the loop.
// The final clear drops whatever is still registered.
void ActorSkillEffectContainer::DisabledAll() {
  if (effectSchedules_.Empty()) return;
  std::vector<std::vector<SchedulePtr>> snapshot;
  effectSchedules_.ForEach([&](ISkillEffect*, const std::vector<SchedulePtr>& list) { snapshot.push_back(list); });
  for (const auto& list : snapshot) {
    for (const auto& schedule : list) schedule->SetEnabled(false);
  }
  effectSchedules_.Clear();
}

// The callbacks run once, at the next successful Remove of the effect, even if it still has other
// schedules.
void ActorSkillEffectContainer::SubscribeSkillEffectRemoved(ISkillEffect* effect, std::function<void()> onRemove) {
  if (auto* callbacks = removeCallbacks_.Find(effect)) {
    callbacks->push_back(std::move(onRemove));
  } else {
    removeCallbacks_.Add(effect, {std::move(onRemove)});
  }
}

ISkillEffect* ActorSkillEffectContainer::GetSkillEffect(StatusAilments type) const {
  const auto* adders = statusAilmentAddEffects_.Find(type);
  return adders && !adders->empty() ? adders->front() : nullptr;
}

// Gives a registered effect one more schedule, recreated for the target from its first one.
bool ActorSkillEffectContainer::AddParameterEffect(Actor* target, ISkillEffect* effect) {
  auto* list = effectSchedules_.Find(effect);
  if (!list || list->empty()) return false;
  SchedulePtr copy = list->front()->RecreateSchedule(target);
  if (!copy) return false;
  // The copy may have ended inside its creation and unregistered the effect.
  if ((list = effectSchedules_.Find(effect))) list->push_back(std::move(copy));
  return list != nullptr;
}

// Returns false only when a non-stacking ailment already has an adder: running schedules restart
// and the new effect is not recorded. Otherwise the effect becomes an adder and the newest skill,
// if there is one, is invoked with the weight.
bool ActorSkillEffectContainer::AddStatusAilment(Actor* target, StatusAilments type, float weight,
                                                 ISkillEffect* effect) {
  const bool stacks = IsDuplicationStatusAilment(type);
  auto* adders = statusAilmentAddEffects_.Find(type);
  if (adders && !adders->empty() && !stacks) {
    ResetStatusAilmentEffects(effect, type);
    return false;
  }
  // Must be read before the push, which would make it true every time. A stacking ailment lists
  // the same effect once per application, and RemoveStatusAilment erases one entry at a time.
  const bool alreadyAdder = adders && Holds(*adders, effect);
  if (!adders) adders = &statusAilmentAddEffects_.Add(type, {});
  adders->push_back(effect);

  auto* skills = statusAilmentSkills_.Find(type);
  // A non-stacking ailment whose adder has left may still have its skill listed; that one is then
  // invoked again instead of building another.
  if (!skills || skills->empty() || stacks) {
    if (!builder_) {
      // A factory in the slot replaces the built-in builder (tests, tools).
      if (auto* factory = app::ServiceSlot<IStatusAilmentSkillBuilderFactory>::Get())
        builder_ = factory->CreateBuilder(actor_);
      else
        builder_ = std::make_unique<StatusAilmentSkillBuilder>(actor_);
    }
    if (!skills) skills = &statusAilmentSkills_.Add(type, {});
    SkillPtr skill = builder_
                         ? builder_->BuildStatusAilmentSkill(type, effect->valueLowerLimit(), effect->valueUpperLimit())
                         : nullptr;
    // An ailment without skill data cannot be built: the adder is still recorded.
    if (skill) {
      if (auto* entry = statusAilmentAddSkill_.Find(skill.get())) {
        entry->second = effect;
      } else {
        // The pair shares ownership of the skill, so the raw pointer used as key stays valid as
        // long as the entry exists.
        statusAilmentAddSkill_.Add(skill.get(), {skill, effect});
      }
      skills = statusAilmentSkills_.Find(type);
      skills->push_back(std::move(skill));
    }
    // A repeated application gets its own schedule at the end of the list, so the listener below
    // watches that one and not an earlier one.
    if (alreadyAdder) AddParameterEffect(target, effect);
    SchedulePtr last;
    if (TryGetSkillEffectScheduleLast(effect, last)) {
      HookDisable(last, [this, type] { RemoveStatusAilmentEffects(type); });
    }
  }

  // Invoking may re-enter the container, so the list is looked up again.
  if (auto* current = statusAilmentSkills_.Find(type); current && !current->empty()) {
    // This copy keeps the skill alive even if invoking it removes the ailment.
    SkillPtr lastSkill = current->back();
    lastSkill->Invoke(weight);
  }
  return true;
}

// An empty skill list, as left by an ailment without skill data, still lets the effect's own
// schedule restart; with no list at all nothing restarts.
void ActorSkillEffectContainer::ResetStatusAilmentEffects(ISkillEffect* effect, StatusAilments type) {
  const auto* skills = statusAilmentSkills_.Find(type);
  if (!skills) return;
  const auto snapshot = *skills;
  for (const auto& skill : snapshot) {
    for (ISkillEffect* own : skill->effects()) {
      if (auto* first = FirstSchedule(own)) first->Reset();
    }
  }
  if (auto* first = FirstSchedule(effect)) first->Reset();
}

void ActorSkillEffectContainer::RemoveStatusAilmentEffects(StatusAilments type) {
  const auto* skills = statusAilmentSkills_.Find(type);
  if (!skills) return;
  const auto snapshot = *skills;
  for (const auto& skill : snapshot) {
    for (ISkillEffect* own : skill->effects()) {
      const auto* list = effectSchedules_.Find(own);
      if (!list || list->empty()) continue;
      SchedulePtr first = list->front();
      first->SetEnabled(false);
      effectSchedules_.Remove(own);
    }
  }
  // The match is only noted during the walk and removed after it, so the map does not change while
  // being walked.
  ISkill* firstMatch = nullptr;
  statusAilmentAddSkill_.ForEach([&](ISkill* skill, const std::pair<SkillPtr, ISkillEffect*>& entry) {
    if (firstMatch) return;
    const auto* adder = AsStatusAilmentEffect(entry.second);
    if (adder && adder->statusAilments() == type) firstMatch = skill;
  });
  if (firstMatch) statusAilmentAddSkill_.Remove(firstMatch);
  statusAilmentSkills_.Remove(type);
}

void ActorSkillEffectContainer::RemoveStatusAilmentEffects(StatusAilments type, ISkillEffect* effect) {
  // Ends the work of the skills this adder brought; the skills themselves stay listed until
  // the ailment's own removal drops them.
  const auto* skills = statusAilmentSkills_.Find(type);
  if (!skills) return;
  const auto snapshot = *skills;
  for (const auto& skill : snapshot) {
    const auto* entry = statusAilmentAddSkill_.Find(skill.get());
    if (!entry || entry->second != effect) continue;
    for (ISkillEffect* own : skill->effects()) {
      const auto* list = effectSchedules_.Find(own);
      if (!list || list->empty()) continue;
      SchedulePtr first = list->front();
      first->SetEnabled(false);
      effectSchedules_.Remove(own);
    }
  }
}

// Takes out one occurrence of the effect, ends the skills it brought, then tells the handler
// whether the ailment has lost its last adder. With two adders, the first to leave reports false
// and the second true.
bool ActorSkillEffectContainer::RemoveStatusAilment(StatusAilments type, ISkillEffect* effect) {
  auto* adders = statusAilmentAddEffects_.Find(type);
  if (!adders) return false;
  if (auto it = std::find(adders->begin(), adders->end(), effect); it != adders->end()) adders->erase(it);
  RemoveStatusAilmentEffects(type, effect);
  adders = statusAilmentAddEffects_.Find(type);
  const bool none = !adders || adders->empty();
  if (handler_) handler_->OnReset(effect, type, none);
  return true;
}

// Cures every selected ailment with all its adders. The handler hears true for each adder, even
// the first of several, because none will be left when the loop is done.
bool ActorSkillEffectContainer::RemoveStatusAilment(StatusAilments statusAilment, bool badStatusAilmentOnly) {
  std::vector<StatusAilments> selected;
  statusAilmentAddEffects_.ForEach([&](StatusAilments key, const std::vector<ISkillEffect*>&) {
    if (!HasAll(statusAilment, key)) return;
    if (badStatusAilmentOnly && IsGoodStatusAilement(key)) return;
    selected.push_back(key);
  });
  if (selected.empty()) return false;
  for (StatusAilments key : selected) {
    const auto* adders = statusAilmentAddEffects_.Find(key);
    const std::vector<ISkillEffect*> snapshot = adders ? *adders : std::vector<ISkillEffect*>{};
    for (ISkillEffect* e : snapshot) {
      if (handler_) handler_->OnReset(e, key, true);
    }
    RemoveStatusAilmentEffects(key);
    // Dropped before the adders' schedules end, so their ends do not report the cure again.
    statusAilmentAddEffects_.Remove(key);
    for (ISkillEffect* e : snapshot) {
      SchedulePtr last;
      if (TryGetSkillEffectScheduleLast(e, last)) last->SetEnabled(false);
    }
  }
  return true;
}

// Traces an effect inside an ailment skill back to the adder that brought the skill. The newest
// skill is tried first, so if two stacks contain the effect, the later one decides.
ISkillEffect* ActorSkillEffectContainer::GetStatusAilmentsEffect(StatusAilments type, ISkillEffect* effect) const {
  const auto* skills = statusAilmentSkills_.Find(type);
  if (!skills) return nullptr;
  for (auto it = skills->rbegin(); it != skills->rend(); ++it) {
    if (!Holds((*it)->effects(), effect)) continue;
    const auto* entry = statusAilmentAddSkill_.Find(it->get());
    return entry ? entry->second : nullptr;
  }
  return nullptr;
}

bool ActorSkillEffectContainer::TryGetSkillEffectSchedule(ISkillEffect* effect, SchedulePtr& schedule,
                                                          int effectIndex) const {
  // Cleared first, so a failed call leaves no stale schedule with the caller. With two schedules,
  // indexes 0 and 1 succeed while -1 and 2 fail.
  schedule = nullptr;
  const auto* list = effectSchedules_.Find(effect);
  if (!list || effectIndex < 0 || effectIndex >= static_cast<int>(list->size())) return false;
  schedule = (*list)[static_cast<std::size_t>(effectIndex)];
  return true;
}

bool ActorSkillEffectContainer::TryGetSkillEffectScheduleLast(ISkillEffect* effect, SchedulePtr& schedule) const {
  schedule = nullptr;
  const auto* list = effectSchedules_.Find(effect);
  if (!list || list->empty()) return false;
  schedule = list->back();
  return true;
}

int ActorSkillEffectContainer::GetSkillEffectScheduleCount(ISkillEffect* effect) const {
  const auto* list = effectSchedules_.Find(effect);
  return list ? static_cast<int>(list->size()) : 0;
}

}  // namespace Battle::Skill
