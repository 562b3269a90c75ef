/*
 * Mirrors one actor's burst gauge on a panel through two channels: value changes arrive as events,
 * while the burst flag is polled in Update and acted on when it flips. Initialize binds to the
 * current target, and Unbind works from the remembered bound_ rather than from target(), which may
 * already be another actor. The enemy classes keep the value path but follow the special state
 * instead of the burst flag, and refresh the remaining turns at each turn end. Their Initialize
 * and OnDestroy must call the base versions, which do the shared binding and release.
 */
#include "battle/hud/BurstGaugeUI.h"

#include <cmath>
#include <string>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/ForceActivation.h"
#include "battle/actors/SpecialAction.h"
#include "battle/hud/ActorDetailWindow.h"
#include "battle/turn/BurstGauge.h"
#include "battle/turn/TurnManager.h"
#include "engine/TypeRegistry.h"

namespace Battle::Hud {

namespace {

void Show(engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

bool HasHp(Actor* actor) {
  ActorStatus* status = actor ? actor->status() : nullptr;
  return status && status->hp() > 0;
}

}  // namespace

// --- BurstGaugeUI -------------------------------------------------------------------------------

Burst::BurstGauge* BurstGaugeUI::gauge() const {
  Actor* actor = target();
  return actor ? dynamic_cast<Burst::BurstGauge*>(actor->BurstGauge()) : nullptr;
}

bool BurstGaugeUI::forceActivation() const {
  Actor* actor = target();
  auto* force = actor ? actor->GetComponent<ForceActivation>() : nullptr;
  return force && force->Enabled();
}

void BurstGaugeUI::SetBar(float value) {
  if (burstSlider) burstSlider->SetValue(value);
}

void BurstGaugeUI::Unbind() {
  // boundGauge_ is a raw pointer to something the actor owns, so it is touched only while bound_
  // still resolves.
  if (boundGauge_ && bound_) boundGauge_->onValueChange().Remove(this, &BurstGaugeUI::UpdateBurstGauge);
  if (Actor* previous = bound_.Get())
    if (ActorEvents* events = previous->events())
      events->onChangedForceActivationState().Remove(this, &BurstGaugeUI::OnChangedForceActivationState);
  bound_ = nullptr;
  boundGauge_ = nullptr;
  // Forgetting the watch makes the next Update report the burst state even if it equals the last
  // actor's.
  burstWatched_ = false;
}

void BurstGaugeUI::ChangeTarget(Actor*) { Unbind(); }

void BurstGaugeUI::OnDestroy() { Unbind(); }

void BurstGaugeUI::Initialize() {
  // Unbinding first keeps a repeated call from adding the listeners twice.
  Unbind();
  Show(gaugeMax.Get(), false);
  Actor* actor = target();
  if (!actor) return;
  bound_ = actor;
  if (Burst::BurstGauge* burst = gauge()) {
    boundGauge_ = burst;
    // UpdateBurstGauge is virtual, so this base-class member pointer also reaches the enemy
    // override, and Unbind can remove it under the same name.
    burst->onValueChange().Add(this, &BurstGaugeUI::UpdateBurstGauge);
    UpdateBurstGauge(burst->Level(), burst->Value());
  }
  if (ActorEvents* events = actor->events())
    events->onChangedForceActivationState().Add(this, &BurstGaugeUI::OnChangedForceActivationState);
  // Runs the first poll now, so an actor already in burst shows the full mark without waiting for
  // a frame.
  Update();
}

void BurstGaugeUI::Update() {
  Burst::BurstGauge* burst = bound_ ? gauge() : nullptr;
  if (!burst) return;
  const bool isBurst = burst->IsBurst();
  if (burstWatched_ && isBurst == lastBurst_) return;
  burstWatched_ = true;
  lastBurst_ = isBurst;
  OnBurstChange(isBurst);
}

void BurstGaugeUI::UpdateBurstGauge(int32_t /*level*/, float value) {
  // The text is rounded down while the bar keeps the fraction: 87.6 gives "87%" and 0.876. A
  // living actor under forced activation gets a full bar, yet the text still shows the real value.
  if (burstRate) burstRate->SetText(std::to_string(static_cast<int64_t>(std::floor(value))) + "%");
  SetBar(forceActivation() && HasHp(target()) ? 1.0f : value / 100.0f);
}

void BurstGaugeUI::OnBurstChange(bool isBurst) {
  Show(gaugeMax.Get(), isBurst);
  // On leaving burst the text and bar are read again from the gauge; on entering, they stay as the
  // last value event left them.
  if (isBurst) return;
  if (Burst::BurstGauge* burst = gauge()) UpdateBurstGauge(burst->Level(), burst->Value());
}

void BurstGaugeUI::OnChangedForceActivationState(bool activation) {
  Burst::BurstGauge* burst = gauge();
  // Acts only when forcing ends during burst. The bar is set full directly, since UpdateBurstGauge
  // would now give value / 100.
  if (burst && burst->IsBurst() && !activation) SetBar(1.0f);
}

// --- EnemySimpleBurstGaugeUI ----------------------------------------------------------------------

bool EnemySimpleBurstGaugeUI::inActivation() const {
  Actor* actor = target();
  ActorStatus* status = actor ? actor->status() : nullptr;
  return status && status->specialState() == SpecialState::Activation;
}

void EnemySimpleBurstGaugeUI::Initialize() {
  // The base leaves gaugeMax hidden, because its first poll ends in the empty OnBurstChange; from
  // then on OnSpecialState drives the mark.
  BurstGaugeUI::Initialize();
  subscription_.Dispose();
  Actor* actor = target();
  ActorStatus* status = actor ? actor->status() : nullptr;
  if (status) {
    // The callback holds a Ref rather than this, so it can tell when the gauge has gone.
    engine::Ref<EnemySimpleBurstGaugeUI> self(this);
    subscription_ = status->observableSpecialState().Subscribe([self](SpecialState state) {
      if (self) self->OnSpecialState(state == SpecialState::Activation);
    });
  }
  if (TurnManager* turns = TurnManager::Instance()) {
    // Remove before Add leaves one listener however often Initialize runs.
    turns->onEndTurn().Remove(this, &EnemySimpleBurstGaugeUI::OnEndTurn);
    turns->onEndTurn().Add(this, &EnemySimpleBurstGaugeUI::OnEndTurn);
    endTurnBound_ = true;
  }
}

void EnemySimpleBurstGaugeUI::OnSpecialState(bool activation) {
  Show(gaugeMax.Get(), activation);
  // The turn text and the slider trade places: Activation shows the first and hides the second,
  // and any other state does the reverse.
  if (activationRestTurn) activationRestTurn->GetSceneObject()->SetActive(activation);
  if (burstSlider) burstSlider->GetSceneObject()->SetActive(!activation);
  UpdateActivationRestTurn();
}

void EnemySimpleBurstGaugeUI::OnDestroy() {
  subscription_.Dispose();
  if (endTurnBound_)
    if (TurnManager* turns = TurnManager::Instance()) turns->onEndTurn().Remove(this, &EnemySimpleBurstGaugeUI::OnEndTurn);
  BurstGaugeUI::OnDestroy();
}

void EnemySimpleBurstGaugeUI::UpdateBurstGauge(int32_t level, float value) {
  BurstGaugeUI::UpdateBurstGauge(level, value);
  // The image takes the plain value: for a living enemy at 40 under forced activation it fills to
  // 0.4 while the slider reads 1.
  if (gaugeMaxImage) gaugeMaxImage->SetFillAmount(value / 100.0f);
}

void EnemySimpleBurstGaugeUI::UpdateActivationRestTurn() {
  // Outside Activation the text is left untouched, so the turn-end event can call this in any
  // state.
  if (!activationRestTurn || !inActivation()) return;
  if (forceActivation()) {
    activationRestTurn->SetText(HudLabel("b_rest_turn_infinity"));
    return;
  }
  Actor* actor = target();
  auto* special = actor ? actor->GetComponent<SpecialAction>() : nullptr;
  activationRestTurn->SetText(HudFormattedLabel("b_activation_rest_turn", special ? special->activationRestTurn() : 0));
}

void EnemySimpleBurstGaugeUI::OnEndTurn(int32_t /*turn*/, bool /*instant*/) { UpdateActivationRestTurn(); }

// --- EnemyBurstGaugeUI ------------------------------------------------------------------------------

void EnemyBurstGaugeUI::Initialize() {
  EnemySimpleBurstGaugeUI::Initialize();
  disposable_.Dispose();
  Actor* actor = target();
  if (ActorStatus* status = actor ? actor->status() : nullptr) {
    // The parent's OnSpecialState is private and not virtual, so the frame follows the same state
    // through a subscription of its own.
    engine::Ref<EnemyBurstGaugeUI> self(this);
    disposable_ = status->observableSpecialState().Subscribe([self](SpecialState state) {
      if (self && self->gaugeMaxFrame) self->gaugeMaxFrame->SetActive(state == SpecialState::Activation);
    });
  }
  // Shown again at the next change of state.
  Show(gaugeMaxFrame.Get(), false);
}

void EnemyBurstGaugeUI::OnDestroy() {
  disposable_.Dispose();
  EnemySimpleBurstGaugeUI::OnDestroy();
}

ENGINE_REGISTER_TYPE(BurstGaugeUI);
ENGINE_REGISTER_TYPE(EnemySimpleBurstGaugeUI);
ENGINE_REGISTER_TYPE(EnemyBurstGaugeUI);

}  // namespace Battle::Hud
