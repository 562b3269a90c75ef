#include "battle/actors/ActorStatus.h"

#include <algorithm>

#include "app/GameDefine.h"
#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/FloatActorParameter.h"
#include "battle/actors/IActorPresentation.h"
#include "battle/actors/ISpecialStates.h"
#include "battle/actors/IntActorParameter.h"
#include "battle/actors/ParameterMath.h"
#include "battle/actors/StatusAilment.h"
#include "battle/skill/SkillEffectSchedule.h"
#include "engine/TypeRegistry.h"
#include "net/models/EntityUserBuddy.h"

namespace Battle {

using R = ResonanceEffectTargetParameter;
using P = ActorParameterType;

const std::vector<StatusAilments> ActorStatus::ActionImpossibilityStatus = {StatusAilments::Sleep,
                                                                           StatusAilments::Brake, StatusAilments::Stun};

ActorStatus::ActorStatus() = default;
ActorStatus::~ActorStatus() = default;

namespace {

int32_t IntOf(const ActorParameterSet* set, P type) {
  const ActorParameter* p = set ? (*set)[type] : nullptr;
  return p ? p->intValue() : 0;
}
float FloatOf(const ActorParameterSet* set, P type) {
  const ActorParameter* p = set ? (*set)[type] : nullptr;
  return p ? p->floatValue() : 0.0f;
}
void SetFactor(const ActorParameterSet& set, P type, float factor) {
  ActorParameter* p = set[type];
  if (auto* i = dynamic_cast<IntActorParameter*>(p)) i->SetResonance(factor);
  else if (auto* f = dynamic_cast<FloatActorParameter*>(p)) f->SetResonance(factor);
}

}  // namespace

void ActorStatus::Initialize(const ActorData& data) {
  auto kept = std::make_unique<ActorData>(data);
  parameters_ = std::make_unique<ActorParameterSet>(*kept);
  skills_.clear();
  for (const SkillData& skill : kept->activeSkills) skills_.push_back(std::make_unique<SkillStatus>(skill));
  statusAilments_ = std::make_unique<platform::reactive::ReactiveProperty<StatusAilments>>(StatusAilments::None);
  _attackEnabled = true;
  _attackSelf = false;
  _ignoreDamage = false;
  observableHp_.SetValue(hp());
  container_ = std::make_unique<Skill::ActorSkillEffectContainer>(actor(), this);
  ActorEvents* e = events();
  if (e) {
    e->onDamage().Remove(this, &ActorStatus::OnDamage);
    e->onDamage().Add(this, &ActorStatus::OnDamage);
    e->onHeal().Remove(this, &ActorStatus::OnHeal);
    e->onHeal().Add(this, &ActorStatus::OnHeal);
  }
  _burstAttackRate = kept->burstAttackRate;
  _burstDefenceRate = kept->burstDefenceRate;
  _activationAttackRate = kept->activationAttackRate;
  _activationDefenceRate = kept->activationDefenceRate;
  _downDefenceRate = kept->downDefenceRate;
  // The resonance conditions read the data at every query, so the kept copy must be in place.
  actorData_ = std::move(kept);
  ApplyResonanceEffects();
  if (e) {
    // Removed first as well, so a second initialisation leaves one registration.
    e->onDeadFinish().Remove(this, &ActorStatus::OnDeadFinish);
    e->onDeadFinish().Add(this, &ActorStatus::OnDeadFinish);
    e->onAddStatusAilment().Remove(this, &ActorStatus::OnAddStatusAilment);
    e->onAddStatusAilment().Add(this, &ActorStatus::OnAddStatusAilment);
    e->onRemoveStatusAilment().Remove(this, &ActorStatus::OnRemoveStatusAilment);
    e->onRemoveStatusAilment().Add(this, &ActorStatus::OnRemoveStatusAilment);
  }
}

void ActorStatus::Initialize(const Ostrel::Network::Models::EntityUserBuddy& entityBuddy) {
  auto data = std::make_unique<ActorData>();
  const auto toGame = [](int32_t v) {
    return ParameterMath::Trunc(std::floor(static_cast<double>(v) / GameDefine::SYSTEM::ParameterCoefficient));
  };
  data->parameter.hp = toGame(entityBuddy.vitality);
  data->parameter.attack = toGame(entityBuddy.attack);
  data->parameter.defense = toGame(entityBuddy.defense);
  parameters_ = std::make_unique<ActorParameterSet>(*data);
  _burstAttackRate = _burstDefenceRate = _activationAttackRate = _activationDefenceRate = _downDefenceRate = 100;
  resonanceEffects_ = ResonanceEffectContainer(*data, {});
  actorData_ = std::move(data);
  observableHp_.SetValue(hp());
}

void ActorStatus::ApplyResonanceEffects() {
  resonanceEffects_ = ResonanceEffectContainer(*actorData_, actorData_->resonanceEffects);
  const auto rate = [this](R t) { return resonanceEffects_.GetRateForParameter(t); };
  const auto increment = [this](R t) { return resonanceEffects_.GetIncrementForParameter(t); };
  const ActorParameterSet& set = *parameters_;
  if (IntActorParameter* hpParameter = set.fundamentals.hp)
    hpParameter->ResetValue(ParameterMath::Nearest(rate(R::HP) * static_cast<float>(maxHp())));
  SetFactor(set, P::CriticalPower, rate(R::CriticalPower));
  SetFactor(set, P::CriticalProbability, rate(R::CriticalProbability));
  SetFactor(set, P::Attack, rate(R::Attack));
  SetFactor(set, P::Defense, rate(R::Defense));
  const float all = rate(R::ResistAllElements);
  SetFactor(set, P::ResistFire, all * rate(R::ResistFire));
  SetFactor(set, P::ResistIce, all * rate(R::ResistIce));
  SetFactor(set, P::ResistThunder, all * rate(R::ResistThunder));
  SetFactor(set, P::ResistGod, all * rate(R::ResistGod));
  SetFactor(set, P::ResistNone, all * rate(R::ResistNone));
  SetFactor(set, P::ResistPoison, rate(R::ResistPoision));
  SetFactor(set, P::ResistStun, rate(R::ResistStun));
  SetFactor(set, P::ResistConfusion, rate(R::ResistConfusion));
  SetFactor(set, P::ResistBlindness, rate(R::ResistBlindness));
  SetFactor(set, P::ResistSeal, rate(R::ResistSeal));
  SetFactor(set, P::ResistInterference, rate(R::ResistInterefenrece));
  SetFactor(set, P::ResistSleep, rate(R::ResistSleep));
  SetFactor(set, P::ResistBrake, rate(R::ResistBrake));
  SetFactor(set, P::ResistBurstSeal, rate(R::ResistSealBurst));
  SetFactor(set, P::ResistBadStatusAilments, rate(R::ResistAllStatus));
  SetFactor(set, P::ResistDownAttack, rate(R::ResistDebuffAttack));
  SetFactor(set, P::ResistDownDefence, rate(R::ResistDebuffDefense));
  SetFactor(set, P::ResistDownCriticalPower, rate(R::ResistDebuffCriticalPower));
  SetFactor(set, P::ResistDownCriticalRate, rate(R::ResistDebuffCriticalRate));
  SetFactor(set, P::ResistDebuff, rate(R::ResistDebuffAll));
  const float down = increment(R::ResisitDownAllElements);
  SetFactor(set, P::ResistDownResistFire, down + rate(R::ResistDownFire));
  SetFactor(set, P::ResistDownResistIce, down + rate(R::ResistDownIce));
  SetFactor(set, P::ResistDownResistThunder, down + rate(R::ResistDownThunder));
  SetFactor(set, P::ResistDownResistGod, down + rate(R::ResistDownGod));
  SetFactor(set, P::ResistDownResistNone, down + rate(R::ResistDownNoneElement));
  // Only the whole-number part of these rates counts.
  _burstAttackRate *= ParameterMath::Trunc(rate(R::BurstAttackRate));
  _burstDefenceRate *= ParameterMath::Trunc(rate(R::BurstDefenseRate));
  SetFactor(set, P::HealRate, increment(R::HealUpRate));
  observableHp_.SetValue(hp());
}

void ActorStatus::Reset() {
  if (parameters_) parameters_->ResetAll();
  statusAilments_ = std::make_unique<platform::reactive::ReactiveProperty<StatusAilments>>(StatusAilments::None);
  _attackEnabled = true;
  _attackSelf = false;
  _ignoreDamage = false;
}

void ActorStatus::ResetAllParameters() {
  if (parameters_) parameters_->ResetAll();
}

int32_t ActorStatus::hp() const {
  return parameters_ && parameters_->fundamentals.hp ? parameters_->fundamentals.hp->value() : 0;
}
int32_t ActorStatus::maxHp() const {
  return parameters_ && parameters_->fundamentals.hp ? parameters_->fundamentals.hp->baseValue() : 0;
}
// A status without hit points (not initialised) reads as empty rather than dividing by zero.
float ActorStatus::hpPercent() const {
  return maxHp() > 0 ? static_cast<float>(hp()) / static_cast<float>(maxHp()) : 0.0f;
}

void ActorStatus::SetHp(int32_t value) {
  if (parameters_ && parameters_->fundamentals.hp) parameters_->fundamentals.hp->SetValue(value);
}

void ActorStatus::ChangeHp(int32_t value) {
  const int64_t next = std::clamp<int64_t>(static_cast<int64_t>(hp()) + value, 0, maxHp());
  SetHp(static_cast<int32_t>(next));
}

void ActorStatus::OnDamage(const AttackInfo& info) {
  if (_ignoreDamage) return;
  ChangeHp(ParameterMath::WrapSub(0, info.damage));
}

void ActorStatus::OnHeal(const HealInfo& info) { ChangeHp(info.heal); }

void ActorStatus::OnDeadFinish() {
  if (container_) container_->DisabledAll();
  SetSpecialState(SpecialState::None);
  if (auto* charger = GetComponent<ISpecialCharger>()) charger->Initialize(actor(), false);
  if (auto* action = GetComponent<ISpecialAction>(); action && actorData_) action->Initialize(*actorData_);
}

void ActorStatus::Update() { observableHp_.SetValue(hp()); }

int32_t ActorStatus::attack() const { return IntOf(parameters_.get(), P::Attack); }
int32_t ActorStatus::defense() const { return IntOf(parameters_.get(), P::Defense); }
float ActorStatus::criticalPower() const { return FloatOf(parameters_.get(), P::CriticalPower); }
float ActorStatus::criticalRate() const { return FloatOf(parameters_.get(), P::CriticalProbability); }
int32_t ActorStatus::hate() const { return ParameterMath::Trunc(FloatOf(parameters_.get(), P::Hate)); }
int32_t ActorStatus::resistFire() const { return IntOf(parameters_.get(), P::ResistFire); }
int32_t ActorStatus::resistIce() const { return IntOf(parameters_.get(), P::ResistIce); }
int32_t ActorStatus::resistThunder() const { return IntOf(parameters_.get(), P::ResistThunder); }
int32_t ActorStatus::resistGod() const { return IntOf(parameters_.get(), P::ResistGod); }
float ActorStatus::resistDebuff() const { return FloatOf(parameters_.get(), P::ResistDebuff); }
float ActorStatus::resistDebuffAndStatusAilments() const {
  return FloatOf(parameters_.get(), P::ResistDebuffAndBadStatusAilments);
}
float ActorStatus::resistSpecialChargeBalk() const { return FloatOf(parameters_.get(), P::ResistSpecialChargeBalk); }
float ActorStatus::hitRateCorrection() const { return FloatOf(parameters_.get(), P::HitRate); }
float ActorStatus::burstGaugeCorrection() const { return FloatOf(parameters_.get(), P::BurstGauge) + 1.0f; }
float ActorStatus::activationGaugeUpRateCorrection() const {
  return FloatOf(parameters_.get(), P::ActivationGaugeUpRate);
}
float ActorStatus::abilityFailOdds() const { return FloatOf(parameters_.get(), P::AbilityFailOdds); }
float ActorStatus::debuffSuccessOdds() const { return FloatOf(parameters_.get(), P::DebuffSuccessOdds); }
float ActorStatus::statusAilmentsSuccessOdds() const {
  return FloatOf(parameters_.get(), P::BadStatusAilmentsSuccessOdds);
}
float ActorStatus::debuffsAndstatusAilmentsSuccessOdds() const {
  return FloatOf(parameters_.get(), P::DebuffsAndBadStatusAilmentsSuccessOdds);
}

platform::reactive::Observable<StatusAilments> ActorStatus::observableStatusAilments() const {
  if (statusAilments_) return statusAilments_->AsObservable();
  static const platform::reactive::ReactiveProperty<StatusAilments> none{StatusAilments::None};
  return none.AsObservable();
}

StatusAilments ActorStatus::GetActionImpossibilityStatus() const {
  const auto held = static_cast<uint32_t>(statusAilments());
  for (uint32_t bit = 1; bit != 0; bit <<= 1) {
    if ((held & bit) == 0) continue;
    const auto single = static_cast<StatusAilments>(bit);
    if (std::find(ActionImpossibilityStatus.begin(), ActionImpossibilityStatus.end(), single) !=
        ActionImpossibilityStatus.end())
      return single;
  }
  return StatusAilments::None;
}

bool ActorStatus::HasStatusAilment(StatusAilments type) const {
  const auto held = static_cast<uint32_t>(statusAilments());
  const auto wanted = static_cast<uint32_t>(type);
  for (uint32_t bit = 1; bit != 0; bit <<= 1)
    if ((held & bit) != 0 && (bit & wanted) == wanted) return true;
  return false;
}

StatusAilments ActorStatus::GetOlderStatusAilments(StatusAilments a, StatusAilments b) const {
  for (StatusAilments listed : statusAilmentsOrderList)
    if (listed == a || listed == b) return listed;
  return a;
}

bool ActorStatus::AddStatusAilment(Actor* invoker, StatusAilments type, float weight, Skill::ISkillEffect* effect) {
  if (type == StatusAilments::None) return false;
  if (!IsGoodStatusAilement(type) && (badStatusAilmentsDisable() || debuffAndBadStatusAilmentsDisable())) {
    Remove(GetOlderStatusAilments(StatusAilments::BadStatusAilmentsDisable,
                                  StatusAilments::DebuffAndBadStatusAilmentsDisable));
    return false;
  }
  const bool hate = type == StatusAilments::HateUp || type == StatusAilments::HateDown;
  // Checked before any bit is set, so a held bit always has a registration behind it.
  if (!hate) {
    // Loaded with the adding effect's limits, as the ailment's skill is built from it next.
    const bool found = effect ? StatusAilment::GetStatusAilment(type, effect->valueLowerLimit(),
                                                                effect->valueUpperLimit()) != nullptr
                              : StatusAilment::HasStatusAilmentAsset(type);
    if (!found) return false;
  }
  SetStatusAilments(statusAilments() | type);
  if (hate) return true;

  Skill::ActorSkillEffectContainer::SchedulePtr schedule;
  if (container_ && effect) container_->TryGetSkillEffectScheduleLast(effect, schedule);
  const bool registered = container_ && effect && container_->AddStatusAilment(actor(), type, weight, effect);
  const StatusAilmentEffectInfo info{engine::Ref<Actor>(invoker), type, effect, schedule};
  if (ActorEvents* e = events()) {
    if (registered) e->onAddStatusAilment().Invoke(info);
    e->onAddStatusAilmentAction().Invoke(info);
  }
  ++statusAilmentsCount[type];
  if (IActorPresentation* presentation = IActorPresentation::Get()) {
    SEIndex se = SEIndex::SE_BTL_DEBUFF;
    switch (type) {
      case StatusAilments::Shield:
      case StatusAilments::Drain:
      case StatusAilments::DebuffDisable:
      case StatusAilments::BadStatusAilmentsDisable:
      case StatusAilments::DebuffAndBadStatusAilmentsDisable:
      case StatusAilments::DamageTaken:
        se = SEIndex::SE_BTL_BUFF;
        break;
      case StatusAilments::Regenerate:
        se = SEIndex::SE_KESTRA_HIT_E1;
        break;
      default:
        break;
    }
    presentation->PlaySE(se, true);
  }
  return true;
}

void ActorStatus::Remove(StatusAilments type) {
  if (type == StatusAilments::None) return;
  SetStatusAilments(statusAilments() & ~type);
  Skill::ISkillEffect* effect = container_ ? container_->GetSkillEffect(type) : nullptr;
  Skill::ActorSkillEffectContainer::SchedulePtr schedule;
  if (effect) container_->TryGetSkillEffectSchedule(effect, schedule);
  if (ActorEvents* e = events()) e->onRemoveStatusAilment().Invoke({engine::Ref<Actor>(), type, effect, schedule});
}

bool ActorStatus::RemoveBadStatusAilment(StatusAilments type) {
  return container_ && container_->RemoveStatusAilment(type, true);
}

std::vector<const IReadOnlySkillStatus*> ActorStatus::skills() const {
  std::vector<const IReadOnlySkillStatus*> out;
  out.reserve(skills_.size());
  for (const auto& s : skills_) out.push_back(s.get());
  return out;
}

std::vector<const IObservableSkillStatus*> ActorStatus::observableSkills() const {
  std::vector<const IObservableSkillStatus*> out;
  out.reserve(skills_.size());
  for (const auto& s : skills_) out.push_back(s.get());
  return out;
}

SkillStatus* ActorStatus::skill(int index) const {
  return index >= 0 && index < skillCount() ? skills_[static_cast<size_t>(index)].get() : nullptr;
}

bool ActorStatus::IsAvailableSkill(int index) {
  Actor* a = actor();
  if (a && (a->IsGoingRetire() || a->IsFreeze())) return false;
  SkillStatus* s = skill(index);
  return s && s->isAvailable();
}

void ActorStatus::SetCp(int index, int32_t value) {
  if (SkillStatus* s = skill(index)) s->SetCp(std::clamp(value, -1, std::max(-1, s->maxCp())));
}

void ActorStatus::ChangeCp(int index, int32_t value) {
  if (SkillStatus* s = skill(index)) SetCp(index, ParameterMath::WrapAdd(s->cp(), value));
}

void ActorStatus::FullChargeCp(int index) {
  if (SkillStatus* s = skill(index)) s->SetCp(s->maxCp());
}

void ActorStatus::FullChargeCpAll() {
  for (int i = 0; i < skillCount(); ++i) FullChargeCp(i);
}

void ActorStatus::SetCpAll(int32_t value) {
  for (int i = 0; i < skillCount(); ++i) SetCp(i, value);
}

void ActorStatus::ChangeCpAll(int32_t value) {
  for (int i = 0; i < skillCount(); ++i) ChangeCp(i, value);
}

void ActorStatus::SetSkillEnabled(int index, bool enabled) {
  if (SkillStatus* s = skill(index)) s->SetEnabled(enabled);
}

bool ActorStatus::HookScheduleEnd(Skill::ISkillEffect* effect, std::function<void()> restore) {
  if (!effect || !container_) return false;
  Skill::ActorSkillEffectContainer::SchedulePtr schedule;
  if (!container_->TryGetSkillEffectSchedule(effect, schedule) || !schedule) return false;
  schedule->onDisable.Add(std::move(restore));
  return true;
}

void ActorStatus::SetAttackEnabled(bool value, Skill::ISkillEffect* effect) {
  if (value == _attackEnabled) return;
  if (!value) {
    engine::Ref<ActorStatus> self(this);
    HookScheduleEnd(effect, [self] {
      if (self) self->_attackEnabled = true;
    });
  }
  _attackEnabled = value;
}

void ActorStatus::SetSkillEnabled(int index, bool value, Skill::ISkillEffect* effect) {
  SkillStatus* s = skill(index);
  if (!s || value == s->enabled()) return;
  if (!value) {
    engine::Ref<ActorStatus> self(this);
    HookScheduleEnd(effect, [self, index] {
      if (self) self->SetSkillEnabled(index, true);
    });
  }
  s->SetEnabled(value);
}

void ActorStatus::SetActionEnabled(bool value, Skill::ISkillEffect* effect) {
  SetAttackEnabled(value, effect);
  IActorPresentation* presentation = IActorPresentation::Get();
  const int count = presentation ? presentation->ActiveSkillCount(actor()) : skillCount();
  for (int i = 0; i < count; ++i) SetSkillEnabled(i, value, effect);
  if (!value && presentation) presentation->StopAction(actor());
}

void ActorStatus::OnReset(Skill::ISkillEffect* effect, StatusAilments type, bool removeStatusAilment) {
  if (removeStatusAilment) SetStatusAilments(statusAilments() & ~type);
  Skill::ActorSkillEffectContainer::SchedulePtr schedule;
  if (container_ && effect) container_->TryGetSkillEffectSchedule(effect, schedule);
  if (ActorEvents* e = events()) e->onRemoveStatusAilment().Invoke({engine::Ref<Actor>(), type, effect, schedule});
}

void ActorStatus::OnAddStatusAilment(const StatusAilmentEffectInfo& info) {
  statusAilmentsOrderList.push_back(info.status);
}

void ActorStatus::OnRemoveStatusAilment(const StatusAilmentEffectInfo& info) {
  auto it = std::find(statusAilmentsOrderList.begin(), statusAilmentsOrderList.end(), info.status);
  if (it != statusAilmentsOrderList.end()) statusAilmentsOrderList.erase(it);
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorStatus> statusType;
}  // namespace
