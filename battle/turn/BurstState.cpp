/*
 * Tracks a burst through three subscriptions: the gauge's level changes, the actor's burst-used
 * event and the turn manager's next turn. The ways to end it meet in `Finish`, which raises
 * `onFinish` so that the gauge can drop the state. While the burst is forced, `Finish` returns at
 * once and the state stays subscribed.
 */
#include "battle/turn/BurstState.h"

#include <algorithm>

#include "battle/turn/ITurnManager.h"

namespace Battle::Burst {

BurstState::BurstState(IBurstGaugeLevel* gauge, int32_t turnCount, bool forceBurst)
    : burstGauge_(gauge), TurnCount_(turnCount), RemainTurn_(turnCount), ForceBurst_(forceBurst) {
  if (burstGauge_) {
    burstGauge_->onLevelChange().Add(this, &BurstState::OnLevelChange);
    if (auto* used = burstGauge_->onUsedBurstSkill()) used->Add(this, &BurstState::OnUsedBurstSkill);
  }
  if (ITurnManager* turns = ITurnManager::Get()) turns->onNextTurn().Add(this, &BurstState::OnNextTurn);
}

// The gauge owns its state, so the gauge's events outlive it; nothing may call a gone state.
BurstState::~BurstState() {
  Unsubscribe();
  if (burstGauge_)
    if (auto* used = burstGauge_->onUsedBurstSkill()) used->Remove(this, &BurstState::OnUsedBurstSkill);
}

void BurstState::Unsubscribe() {
  if (burstGauge_) burstGauge_->onLevelChange().Remove(this, &BurstState::OnLevelChange);
  if (ITurnManager* turns = ITurnManager::Get()) turns->onNextTurn().Remove(this, &BurstState::OnNextTurn);
}

void BurstState::ResetTurn(int32_t turnCount) {
  TurnCount_ = turnCount;
  RemainTurn_ = turnCount;
}

void BurstState::ChargeRemainTurn(bool maxCharge, int32_t chargeTurnCount) {
  // The sum is made in 64 bits so it cannot overflow before the clamp. With `TurnCount_` 3 and 1
  // turn left, charging 5 gives 3, and charging -2 gives 0, which finishes the burst.
  const int64_t amount = maxCharge ? TurnCount_ : chargeTurnCount;
  RemainTurn_ = static_cast<int32_t>(std::clamp<int64_t>(RemainTurn_ + amount, 0, std::max(0, TurnCount_)));
  if (RemainTurn_ == 0) Finish();
}

void BurstState::ResetState(bool forceBurstReset) {
  // `Finish` may drop the gauge's reference, and `burstGauge_` is still read afterwards.
  auto keep = weak_from_this().lock();
  // Cleared first, since `Finish` does nothing while the burst is forced.
  if (forceBurstReset) ForceBurst_ = false;
  Finish();
  if (burstGauge_)
    if (auto* used = burstGauge_->onUsedBurstSkill()) used->Remove(this, &BurstState::OnUsedBurstSkill);
}

void BurstState::Finish() {
  if (ForceBurst_) return;
  // The finish listener lets the gauge drop this state; keep it alive until the call is over.
  auto keep = weak_from_this().lock();
  // Must precede `onFinish_`: the gauge answers by returning to level 0, and that level change
  // would call `Finish` again.
  Unsubscribe();
  onFinish_.Invoke();
}

void BurstState::OnNextTurn(int32_t /*turn*/, bool instant) {
  if (instant) return;
  // A forced burst keeps counting, so its remaining turns can fall below zero.
  --RemainTurn_;
  if (RemainTurn_ <= 0) Finish();
}

void BurstState::OnLevelChange(int32_t oldLevel, int32_t newLevel) {
  if (newLevel < 1) {
    Finish();
    return;
  }
  if (oldLevel == newLevel) onReset_.Invoke(newLevel);
  else onLevelUp_.Invoke(newLevel);
}

void BurstState::OnUsedBurstSkill(int32_t cost) {
  TurnCount_ -= cost;
  RemainTurn_ = 0;
  Finish();
}

}  // namespace Battle::Burst
