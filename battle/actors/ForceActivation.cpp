/*
 * Turns forced activation on and off for one actor and decides when it applies across the battle.
 * Hostile acts by characters, or its own death, mark a triggering monster as opposed and ask the
 * special state rules to evaluate again. The evaluation flips the components' enabled flags; each
 * flip raises the actor's state event, whose handler drives the burst gauge or the enemy's special
 * state. Initialize must run first, since it registers these handlers.
 */
#include "battle/actors/ForceActivation.h"

#include "app/GameDefine.h"
#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ISpecialStateRules.h"
#include "battle/actors/SpecialAction.h"
#include "battle/turn/BurstGauge.h"
#include "engine/TypeRegistry.h"

namespace Battle {

namespace {

Burst::BurstGauge* GaugeOf(Actor* actor) {
  return actor ? Burst::BurstGauge::Of(actor->BurstGauge()) : nullptr;
}

// An empty reference answers false, so an effect without a source does not count as opposition.
bool ByCharacter(const engine::Ref<Actor>& who) { return who && who->IsCharacter(); }

}  // namespace

platform::reactive::Observable<bool> ForceActivation::observableBurstAbilityEnable() const {
  if (burstAbilityEnable_) return burstAbilityEnable_->AsObservable();
  // Until Initialize creates the actor's own property, observers get one shared property that
  // holds true. A subscription taken then stays with the shared one.
  static const platform::reactive::ReactiveProperty<bool> none{true};
  return none.AsObservable();
}

bool ForceActivation::IsInvokeForceActivationEnemy() {
  Actor* a = actor();
  return a && a->EnemyId() == GameDefine::GAMEDEFINE::InvokeForceActivationEnemyId;
}

bool ForceActivation::IsExecuteWaitAndSeeAction() {
  return Enabled() && !isReceivedOppositionAction && IsInvokeForceActivationEnemy();
}

void ForceActivation::Initialize() {
  burstAbilityEnable_ = std::make_unique<platform::reactive::ReactiveProperty<bool>>(true);
  ActorEvents* e = events();
  if (e && IsInvokeForceActivationEnemy()) {
    // Each handler is removed before it is added, so that running Initialize again does not
    // register it twice.
    e->onHitDamage().Remove(this, &ForceActivation::OnHitDamage);
    e->onHitDamage().Add(this, &ForceActivation::OnHitDamage);
    e->onAddParameterEffect().Remove(this, &ForceActivation::OnAddParameterEffect);
    e->onAddParameterEffect().Add(this, &ForceActivation::OnAddParameterEffect);
    e->onAddStatusAilment().Remove(this, &ForceActivation::OnAddStatusAilment);
    e->onAddStatusAilment().Add(this, &ForceActivation::OnAddStatusAilment);
    e->onDeadFinish().Remove(this, &ForceActivation::OnDeadFinish);
    e->onDeadFinish().Add(this, &ForceActivation::OnDeadFinish);
  }
  if (e) {
    // Registered for every actor, not just triggering monsters, and before the switch-off below so
    // that its event reaches the handler.
    e->onChangedForceActivationState().Remove(this, &ForceActivation::OnChangedForceActivationState);
    e->onChangedForceActivationState().Add(this, &ForceActivation::OnChangedForceActivationState);
    e->onReborn().Remove(this, &ForceActivation::OnReborn);
    e->onReborn().Add(this, &ForceActivation::OnReborn);
  }
  // Switching off raises the state event, which sets every character's gauge out of forced
  // burst; a component that is already off raises it here.
  if (IsActiveAndEnabled()) {
    SetEnabled(false);
  } else {
    SetEnabled(false);
    if (e) e->onChangedForceActivationState().Invoke(false);
  }
}

void ForceActivation::OnEnable() {
  if (ActorEvents* e = events()) e->onChangedForceActivationState().Invoke(true);
}

void ForceActivation::OnDisable() {
  if (ActorEvents* e = events()) e->onChangedForceActivationState().Invoke(false);
}

void ForceActivation::OnChangedForceActivationState(bool active) {
  if (active) EnableForceActivation();
  else DisableForceActivation();
}

void ForceActivation::EnableForceActivation() {
  Actor* a = actor();
  if (!a) return;
  if (a->IsEnemy()) {
    auto* special = GetComponent<SpecialAction>();
    // An enemy whose special action is disabled is left in its current state.
    if (special && special->Enabled()) special->ForceChangeSpecialState(SpecialState::Activation);
    return;
  }
  Burst::BurstGauge* gauge = GaugeOf(a);
  if (!gauge) return;
  gauge->SetForceBurst(Enabled());
  if (auto* used = gauge->onUsedBurstSkill()) used->Add(this, &ForceActivation::DisableBurstAbility);
  // Registered before the gauge is raised, so a level change caused by AddNextLevelValue already
  // finds its handler.
  gauge->onLevelChange().Add(this, &ForceActivation::EnableBurstAbility);
  gauge->AddNextLevelValue();
}

// Undoes the character side only; for an enemy it does nothing, so an enemy's special state is not
// changed back here.
void ForceActivation::DisableForceActivation() {
  Actor* a = actor();
  if (!a || a->IsEnemy()) return;
  // A burst skill may have been spent while forced, so the ability is released again; writing only
  // when it is false avoids a needless write.
  if (burstAbilityEnable_ && !burstAbilityEnable_->Value()) burstAbilityEnable_->SetValue(true);
  Burst::BurstGauge* gauge = GaugeOf(a);
  if (!gauge) return;
  if (auto* used = gauge->onUsedBurstSkill()) used->Remove(this, &ForceActivation::DisableBurstAbility);
  gauge->onLevelChange().Remove(this, &ForceActivation::EnableBurstAbility);
  gauge->SetForceBurst(Enabled());
}

void ForceActivation::ReceivedOppositionAction() {
  // Set before the rules are asked, because the evaluation counts only monsters whose flag is
  // still false.
  isReceivedOppositionAction = true;
  if (ISpecialStateRules* rules = ISpecialStateRules::Get()) rules->EvaluateInvokedForceActivation();
}

// Spending a burst skill blocks the ability until the gauge's level rises or forced activation
// ends. The gauge is reset without asking for its level to be reset.
void ForceActivation::DisableBurstAbility(int32_t /*cost*/) {
  if (burstAbilityEnable_) burstAbilityEnable_->SetValue(false);
  if (Burst::BurstGauge* gauge = GaugeOf(actor())) gauge->Reset(false);
}

void ForceActivation::EnableBurstAbility(int32_t oldLevel, int32_t newLevel) {
  // Only a rise counts: 1 to 2 enables the ability, while 2 to 1 leaves it as it was.
  if (oldLevel < newLevel && burstAbilityEnable_) burstAbilityEnable_->SetValue(true);
}

void ForceActivation::OnHitDamage(const AttackInfo& info) {
  if (ByCharacter(info.attacker)) ReceivedOppositionAction();
}

void ForceActivation::OnAddParameterEffect(const ParameterEffectInfo& info) {
  if (ByCharacter(info.invoker) && info.effectType == ParameterEffectType::Debuff) ReceivedOppositionAction();
}

void ForceActivation::OnAddStatusAilment(const StatusAilmentEffectInfo& info) {
  if (ByCharacter(info.invoker)) ReceivedOppositionAction();
}

void ForceActivation::OnDeadFinish() {
  // Death from any cause counts as opposition. A monster already opposed was out of the count, so
  // its death needs no new evaluation.
  if (!isReceivedOppositionAction) ReceivedOppositionAction();
}

void ForceActivation::OnReborn() {
  ISpecialStateRules* rules = ISpecialStateRules::Get();
  // The flag is already on, so no state event would come from setting it; the effect is applied
  // directly instead.
  if (Enabled() && rules && rules->isInvokedForceActivation()) EnableForceActivation();
}

bool ForceActivation::EvaluateInvokedForceActivation(const std::vector<Actor*>& actors, int32_t laterRoundMonsters) {
  // With none in being, no actor has one to count or to switch.
  if (!AnyInBeing()) return laterRoundMonsters > 0;
  // The wider type leaves room for the increments below, and a negative number of later monsters
  // counts as zero.
  int64_t count = laterRoundMonsters > 0 ? laterRoundMonsters : 0;
  for (Actor* a : actors) {
    if (!a || !a->IsEnemy() || !a->IsAlive()) continue;
    auto* force = a->GetComponent<ForceActivation>();
    if (force && force->IsInvokeForceActivationEnemy() && !force->isReceivedOppositionAction) ++count;
  }
  const bool invoked = count > 0;
  for (Actor* a : actors) {
    if (!a || !a->IsAlive()) continue;
    auto* force = a->GetComponent<ForceActivation>();
    // Components already in the wanted state are skipped, so their events are not raised again.
    if (!force || force->Enabled() == invoked) continue;
    // With a count of 1, triggering monsters keep their flag. A lone monster thus stays off while
    // the others switch on; with two, both switch on, and opposing one leaves both as they are. At
    // 0 this no longer applies and they are switched off like the rest.
    if (count == 1 && force->IsInvokeForceActivationEnemy()) continue;
    force->SetEnabled(invoked);
  }
  return invoked;
}

}  // namespace Battle

namespace {
// Constructing this object registers the component type during static initialisation.
const engine::TypeRegistration<Battle::ForceActivation> forceActivationType;
}  // namespace
