#pragma once
// The live battle state of one actor: its parameters, hit points, skill slots, held ailments,
// special state and the skill effects applied to it. The only place where damage and healing
// change hit points.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/actors/ActorBehaviour.h"
#include "battle/actors/ActorParameterSet.h"
#include "battle/actors/AttackInfo.h"
#include "battle/actors/HealInfo.h"
#include "battle/actors/ParameterEffectInfo.h"
#include "battle/actors/ResonanceEffectContainer.h"
#include "battle/actors/SkillStatus.h"
#include "battle/actors/SpecialState.h"
#include "battle/actors/StatusAilmentEffectInfo.h"
#include "battle/actors/StatusAilments.h"
#include "data/battle/ActorData.h"
#include "battle/skill/ActorSkillEffectContainer.h"
#include "battle/skill/PassiveSkillEffectContainer.h"
#include "platform/PooledAllocator.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Ostrel::Network::Models {
class EntityUserBuddy;
}

namespace Battle {

class ActorStatus : public ActorBehaviour, public Skill::ActorSkillEffectContainer::ISkillEffectResetHandler {
 public:
  // The ailments that forbid acting, in the order they are tested.
  static const std::vector<StatusAilments> ActionImpossibilityStatus;

  ActorStatus();
  ~ActorStatus() override;

  // --- set-up -------------------------------------------------------------------------------
  void Initialize(const ActorData& data);
  // A buddy's divider: parameters only.
  void Initialize(const Ostrel::Network::Models::EntityUserBuddy& entityBuddy);
  void Reset();
  void ResetAllParameters();

  // --- hit points ---------------------------------------------------------------------------
  // In line: the turn steps and the frame update read them many times an action.
  int32_t hp() const {
    const IntActorParameter* p = parameters_ ? parameters_->fundamentals.hp : nullptr;
    return p ? p->value() : 0;
  }
  int32_t maxHp() const {
    const IntActorParameter* p = parameters_ ? parameters_->fundamentals.hp : nullptr;
    return p ? p->baseValue() : 0;
  }
  float hpPercent() const;
  // Published at the frame update when the value changed, and a rise at once; a subscriber
  // gets the current first.
  platform::reactive::Observable<int32_t> observableHp() const { return observableHp_.AsObservable(); }
  const platform::reactive::ReactiveProperty<int32_t>& hpProperty() const { return observableHp_; }
  void SetHp(int32_t value);
  void ChangeHp(int32_t value);

  void OnDamage(const AttackInfo& info);
  void OnHeal(const HealInfo& info);
  void OnDeadFinish();

  // --- parameters ---------------------------------------------------------------------------
  ActorParameterSet* parameters() const { return parameters_.get(); }
  int32_t attack() const;
  int32_t defense() const;
  float criticalPower() const;
  float criticalRate() const;
  float burstAttackRate() const { return static_cast<float>(_burstAttackRate) / 100.0f; }
  float burstDefenceRate() const { return static_cast<float>(_burstDefenceRate) / 100.0f; }
  float activationAttackRate() const { return static_cast<float>(_activationAttackRate) / 100.0f; }
  float activationDefenceRate() const { return static_cast<float>(_activationDefenceRate) / 100.0f; }
  float downDefenceRate() const { return static_cast<float>(_downDefenceRate) / 100.0f; }
  int32_t hate() const;
  int32_t resistFire() const;
  int32_t resistIce() const;
  int32_t resistThunder() const;
  int32_t resistGod() const;
  float resistDebuff() const;
  float resistDebuffAndStatusAilments() const;
  float resistSpecialChargeBalk() const;
  float hitRateCorrection() const;
  float burstGaugeCorrection() const;
  float activationGaugeUpRateCorrection() const;
  float abilityFailOdds() const;
  float debuffSuccessOdds() const;
  float statusAilmentsSuccessOdds() const;
  float debuffsAndstatusAilmentsSuccessOdds() const;

  // --- ailments and special state -----------------------------------------------------------
  StatusAilments statusAilments() const { return statusAilments_ ? statusAilments_->Value() : StatusAilments::None; }
  void SetStatusAilments(StatusAilments value) {
    if (statusAilments_) statusAilments_->SetValue(value);
  }
  platform::reactive::Observable<StatusAilments> observableStatusAilments() const;
  SpecialState specialState() const { return specialState_.Value(); }
  void SetSpecialState(SpecialState value) { specialState_.SetValue(value); }
  platform::reactive::Observable<SpecialState> observableSpecialState() const { return specialState_.AsObservable(); }
  // The first held ailment, in increasing bit order, that forbids acting (Stun, Sleep, Brake),
  // or None.
  StatusAilments GetActionImpossibilityStatus() const;
  bool debuffDisable() const { return HasAll(statusAilments(), StatusAilments::DebuffDisable); }
  bool badStatusAilmentsDisable() const { return HasAll(statusAilments(), StatusAilments::BadStatusAilmentsDisable); }
  bool debuffAndBadStatusAilmentsDisable() const {
    return HasAll(statusAilments(), StatusAilments::DebuffAndBadStatusAilmentsDisable);
  }
  // Adds one single ailment on behalf of `effect`; false when refused (a protection is consumed
  // instead, or the ailment has no asset).
  bool AddStatusAilment(Actor* invoker, StatusAilments type, float weight, Skill::ISkillEffect* effect);
  // Clears the bits and reports the removal; the adder's registration is kept.
  void Remove(StatusAilments type);
  // Whichever of the two was registered first; `a` when neither is listed.
  StatusAilments GetOlderStatusAilments(StatusAilments a, StatusAilments b) const;
  // Cures every held bad ailment within `type`; true when any matched.
  bool RemoveBadStatusAilment(StatusAilments type);
  // True when a held single ailment contains every bit of `type`: false for a combination,
  // true for None while anything is held.
  bool HasStatusAilment(StatusAilments type) const;

  // --- skill slots --------------------------------------------------------------------------
  int skillCount() const { return static_cast<int>(skills_.size()); }
  std::vector<const IReadOnlySkillStatus*> skills() const;
  std::vector<const IObservableSkillStatus*> observableSkills() const;
  SkillStatus* skill(int index) const;
  bool IsAvailableSkill(int index);
  void SetCp(int index, int32_t value);
  void ChangeCp(int index, int32_t value);
  void FullChargeCp(int index);
  void FullChargeCpAll();
  void SetCpAll(int32_t value);
  void ChangeCpAll(int32_t value);
  void SetSkillEnabled(int index, bool enabled);
  bool attackEnabled() const { return _attackEnabled; }
  void SetAttackEnabled(bool value) { _attackEnabled = value; }
  // Switches for as long as the effect's first schedule lasts.
  void SetAttackEnabled(bool value, Skill::ISkillEffect* effect);
  void SetSkillEnabled(int skill, bool value, Skill::ISkillEffect* effect);
  void SetActionEnabled(bool value, Skill::ISkillEffect* effect);

  bool attackSelf() const { return _attackSelf; }
  void SetAttackSelf(bool value) { _attackSelf = value; }
  bool ignoreDamage() const { return _ignoreDamage; }
  void SetIgnoreDamage(bool value) { _ignoreDamage = value; }

  const ResonanceEffectContainer& resonanceEffects() const { return resonanceEffects_; }
  void SetResonanceEffects(ResonanceEffectContainer container) { resonanceEffects_ = std::move(container); }
  const ActorData* actorData() const { return actorData_.get(); }
  Skill::ActorSkillEffectContainer* container() const { return container_ ? &*container_ : nullptr; }
  Skill::PassiveSkillEffectContainer& passiveSkillEffectContainer() { return passiveSkillEffectContainer_; }

  bool undead() const { return undead_.Value(); }
  void SetUndead(bool value) { undead_.SetValue(value); }
  platform::reactive::Observable<bool> observableUndead() const { return undead_.AsObservable(); }
  const platform::reactive::ReactiveProperty<bool>& undeadProperty() const { return undead_; }

  void OnReset(Skill::ISkillEffect* effect, StatusAilments type, bool removeStatusAilment) override;

  // --- shields and damage redirection -------------------------------------------------------
  struct ShiledEffect {
    Skill::ISkillEffect* effect = nullptr;
    int32_t value = 0;
    // Tells apart two shields of one effect.
    uint64_t serial = 0;
  };
  // Oldest first.
  const std::vector<ShiledEffect>& shieldEffects() const { return shieldEffects_; }
  void AddShieldEffects(Skill::ISkillEffect* effect, int32_t value);
  int32_t shield() const;
  void RemoveShieldEffects(int32_t value);
  void RemoveShiledEffect(Skill::ISkillEffect* effect);
  // False when the damage-taken parameter refused the operator.
  bool AddDamageTakenEffects(Skill::ISkillEffect* effect, int32_t value, bool useAgainstSpecial);
  float damageTakenCorrection();
  float damageTakenCorrectionSpecial();
  void removeSpecialProtection();
  void ReflectDamageForward(float rate, bool ignoreDamage, Skill::ISkillEffect* effect);
  void ReflectDamageBackward(float rate, bool ignoreDamage, Skill::ISkillEffect* effect);
  void SpreadDamage(float rate, Skill::ISkillEffect* effect);
  void AbsorbDamage(float rate, float healRate, float healLowerLimit, float healUpperLimit,
                    Skill::ISkillEffect* effect);
  void ShareHeal(Actor* healTarget, Actor* shareTarget, float rate, float healRate, float healLowerLimit,
                 float healUpperLimit, Skill::ISkillEffect* effect);

  // --- applied skill effects and parameter buffs --------------------------------------------
  void AddSkillEffect(Skill::ISkillEffect* effect, std::shared_ptr<Skill::SkillEffectSchedule> schedule);
  void AddPassiveSkillEffect(Skill::ISkillEffect* effect, std::shared_ptr<Skill::SkillEffectSchedule> schedule);
  void RemoveSkillEffect(Skill::ISkillEffect* effect, Skill::SkillEffectSchedule* schedule);
  void RemovePassiveSkillEffect(Skill::ISkillEffect* effect, Skill::SkillEffectSchedule* schedule);
  bool TryGetSkillEffectSchedule(Skill::ISkillEffect* effect,
                                 std::shared_ptr<Skill::SkillEffectSchedule>& schedule) const;
  // False when a protection refused a debuff.
  bool OperateParameter(Actor* invoker, ParameterOperateMode operateMode, ActorParameterType type, float value,
                        Skill::ISkillEffect* effect, bool isBuff, bool notify, bool useAgainstSpecial);
  void SetParameter(ActorParameterType type, float value, Skill::ISkillEffect* effect);
  void AddPassiveParameter(Skill::ISkillEffect* effect, ActorParameterType type, ParameterOperateMode operateMode,
                           float value);
  void RemoveParameterEffect(Skill::ISkillEffect* effect, Skill::SkillEffectSchedule* schedule);
  void RemovePassiveParameter(Skill::ISkillEffect* effect, ActorParameterType type,
                              Skill::SkillEffectSchedule* schedule);
  bool ResetParameter(ActorParameterType type, ParameterEffectType target);
  bool ResetAllParametersFully(ParameterEffectType target);
  void NotifyParameterChange(const ParameterEffectInfo& info, bool add);
  int32_t GetTurnCount(ActorParameterType type) const;
  int32_t GetTurnCount(Skill::ISkillEffect* effect, const Skill::SkillEffectSchedule* schedule) const;
  std::vector<std::pair<ActorParameterType, int32_t>> GetAllParameterTurnCounts() const;

  std::map<StatusAilments, int32_t> statusAilmentsCount;
  int32_t specialChargeBalkCount = 0;
  std::vector<StatusAilments> statusAilmentsOrderList;
  bool allBurstCharging = false;
  int32_t burstSkillGiveTotalDamage = 0;

 protected:
  void Update() override;

 private:
  void ApplyResonanceEffects();
  void OnAddStatusAilment(const StatusAilmentEffectInfo& info);
  void OnRemoveStatusAilment(const StatusAilmentEffectInfo& info);
  // Adds `restore` to the end of the effect's first schedule; false when it has none.
  bool HookScheduleEnd(Skill::ISkillEffect* effect, std::function<void()> restore);
  // Clears the older of two held protections and reports it, as a refused debuff uses it up.
  void ConsumeOlderProtection(StatusAilments a, StatusAilments b);
  // Runs `onRemove` when `effect` leaves this status's registry.
  void OnEffectRemoved(Skill::ISkillEffect* effect, std::function<void()> onRemove);

  // The kept data, the skill slots and their list are made and dropped with each actor: their
  // blocks come from the engine's size-class pool rather than the heap.
  template <class T>
  struct PoolDelete {
    void operator()(T* p) const noexcept {
      p->~T();
      platform::PooledAllocator<T>{}.deallocate(p, 1);
    }
  };
  template <class T>
  using Pooled = std::unique_ptr<T, PoolDelete<T>>;
  template <class T, class... A>
  static Pooled<T> MakePooled(A&&... args);

  Pooled<ActorData> actorData_;
  std::unique_ptr<ActorParameterSet> parameters_;
  int32_t _burstAttackRate = 100;
  int32_t _burstDefenceRate = 100;
  int32_t _activationAttackRate = 100;
  int32_t _activationDefenceRate = 100;
  int32_t _downDefenceRate = 100;
  std::vector<Pooled<SkillStatus>, platform::PooledAllocator<Pooled<SkillStatus>>> skills_;
  // In place, made again at each set-up and reset (dropping the old one's subscribers); empty
  // until the first. Each actor would otherwise take two allocations more.
  std::optional<platform::reactive::ReactiveProperty<StatusAilments>> statusAilments_;
  platform::reactive::ReactiveProperty<SpecialState> specialState_{SpecialState::None};
  bool _attackEnabled = true;
  bool _attackSelf = false;
  bool _ignoreDamage = false;
  ResonanceEffectContainer resonanceEffects_;
  platform::reactive::ReactiveProperty<bool> undead_{false};
  platform::reactive::ReactiveProperty<int32_t> observableHp_;
  // In place as well; handed out for change even from a const status, as it always was.
  mutable std::optional<Skill::ActorSkillEffectContainer> container_;
  Skill::PassiveSkillEffectContainer passiveSkillEffectContainer_;
  std::vector<ShiledEffect> shieldEffects_;
  uint64_t nextShieldSerial_ = 0;
  // Forward reflections that asked to ignore damage and are still active.
  int32_t ignoringReflections_ = 0;
};

}  // namespace Battle
