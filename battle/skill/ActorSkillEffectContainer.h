#pragma once
// The skill effects that currently hold on one actor, with the schedules they hold under, and,
// per status ailment, the effects that added it and the ailment's own skills built for the
// actor. The actor's status is its only caller; ending a schedule re-enters it through the
// status, so every walk below runs over a snapshot.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "battle/actors/ReusingOrderedMap.h"
#include "battle/actors/StatusAilments.h"
#include "battle/skill/ISkill.h"
#include "battle/skill/ISkillEffect.h"
#include "battle/skill/IStatusAilmentSkillBuilder.h"
#include "battle/skill/SkillEffectSchedule.h"

namespace Battle {
class Actor;
}

namespace Battle::Skill {

class ActorSkillEffectContainer {
 public:
  // Told when an adding effect leaves an ailment; `removeStatusAilment` when none is left.
  class ISkillEffectResetHandler {
   public:
    virtual ~ISkillEffectResetHandler() = default;
    virtual void OnReset(ISkillEffect* effect, StatusAilments type, bool removeStatusAilment) = 0;
  };

  using SchedulePtr = std::shared_ptr<SkillEffectSchedule>;
  using SkillPtr = std::shared_ptr<ISkill>;

  // The actor owns the container through its status, so the pointer outlives every use.
  ActorSkillEffectContainer(Actor* actor, ISkillEffectResetHandler* handler);
  ~ActorSkillEffectContainer();
  ActorSkillEffectContainer(const ActorSkillEffectContainer&) = delete;
  ActorSkillEffectContainer& operator=(const ActorSkillEffectContainer&) = delete;

  // True when newly registered; a registered effect instead restarts its first schedule.
  bool Add(ISkillEffect* effect, SchedulePtr schedule);
  bool Remove(ISkillEffect* effect, SkillEffectSchedule* schedule);
  void DisabledAll();
  void SubscribeSkillEffectRemoved(ISkillEffect* effect, std::function<void()> onRemove);

  ISkillEffect* GetSkillEffect(StatusAilments type) const;
  bool AddParameterEffect(Actor* target, ISkillEffect* effect);
  bool AddStatusAilment(Actor* target, StatusAilments type, float weight, ISkillEffect* effect);
  bool RemoveStatusAilment(StatusAilments type, ISkillEffect* effect);
  bool RemoveStatusAilment(StatusAilments statusAilment, bool badStatusAilmentOnly);
  void ResetStatusAilmentEffects(ISkillEffect* effect, StatusAilments type);
  void RemoveStatusAilmentEffects(StatusAilments type);
  // Ends the ailment skills that `effect` brought, leaving them listed.
  void RemoveStatusAilmentEffects(StatusAilments type, ISkillEffect* effect);
  ISkillEffect* GetStatusAilmentsEffect(StatusAilments type, ISkillEffect* effect) const;

  // False with none for an effect that is not registered or an index outside its list.
  bool TryGetSkillEffectSchedule(ISkillEffect* effect, SchedulePtr& schedule, int effectIndex = 0) const;
  bool TryGetSkillEffectScheduleLast(ISkillEffect* effect, SchedulePtr& schedule) const;
  int GetSkillEffectScheduleCount(ISkillEffect* effect) const;

  // Read access for the status and for tests.
  const std::vector<ISkillEffect*>* GetStatusAilmentAddEffects(StatusAilments type) const {
    return statusAilmentAddEffects_.Find(type);
  }
  const std::vector<SkillPtr>* GetStatusAilmentSkills(StatusAilments type) const {
    return statusAilmentSkills_.Find(type);
  }
  bool IsRegistered(ISkillEffect* effect) const { return effectSchedules_.Contains(effect); }
  // The registered effect whose identity is `id`, found by comparing identities only; null when
  // the id is anything else (ids of other owners are opaque and never cast back).
  ISkillEffect* FindRegistered(const void* id) const {
    ISkillEffect* found = nullptr;
    effectSchedules_.ForEach([&](ISkillEffect* effect, const auto&) {
      if (!found && static_cast<const void*>(effect) == id) found = effect;
    });
    return found;
  }

 private:
  SkillEffectSchedule* FirstSchedule(ISkillEffect* effect) const;
  void HookDisable(const SchedulePtr& schedule, std::function<void()> listener);

  Actor* actor_;
  ISkillEffectResetHandler* handler_;
  std::unique_ptr<IStatusAilmentSkillBuilder> builder_;
  ReusingOrderedMap<ISkillEffect*, std::vector<SchedulePtr>> effectSchedules_;
  ReusingOrderedMap<StatusAilments, std::vector<ISkillEffect*>> statusAilmentAddEffects_;
  ReusingOrderedMap<StatusAilments, std::vector<SkillPtr>> statusAilmentSkills_;
  ReusingOrderedMap<ISkillEffect*, std::vector<std::function<void()>>> removeCallbacks_;
  ReusingOrderedMap<ISkill*, std::pair<SkillPtr, ISkillEffect*>> statusAilmentAddSkill_;
  // Emptied schedule lists kept with their room: effects come and go every turn, and each
  // new one would otherwise take a heap block for its one schedule.
  static constexpr std::size_t kSpareLists = 8;
  std::vector<std::vector<SchedulePtr>> spareLists_;
  // Listeners this container put on schedules, taken off again when it goes.
  std::vector<std::pair<std::weak_ptr<SkillEffectSchedule>, engine::Event<>::Token>> hooks_;
};

}  // namespace Battle::Skill
