#include "battle/turn/BurstGauge.h"

#include <algorithm>

#include "battle/turn/effectors/BurstGaugeConstant.h"
#include "platform/PooledAllocator.h"

namespace Battle::Burst {

namespace {

// The state of `level` in the settings, read in line through one liveness test: the gauge asks
// it at each change of its value, once in the change's own raise (twice with the automatic burst).
[[gnu::always_inline]] inline const BurstGaugeLevelState* StateAt(const engine::Ref<BurstGaugeSettings>& settings,
                                                                  int32_t level) {
  const BurstGaugeSettings* s = settings.Get();
  return s ? s->GetLevelState(level) : nullptr;
}

}  // namespace

BurstGauge::BurstGauge(engine::Ref<BurstGaugeSettings> settings, int32_t burstTurnCount, bool isAutoBurst,
                       ActorEvents* onUsedBurstSkill)
    : events_(onUsedBurstSkill), settings_(std::move(settings)), BurstTurnCount_(burstTurnCount), isAutoBurst_(isAutoBurst) {
  Value_ = settings_ ? static_cast<float>(settings_->StartValue()) : 0.0f;
}

BurstGauge::~BurstGauge() {
  // The states unsubscribe from this gauge's events, which are still here.
  burstState_.reset();
}

const BurstGaugeLevelState* BurstGauge::LevelState() const { return StateAt(settings_, Level_); }

ListenerEvent<int32_t>* BurstGauge::onUsedBurstSkill() { return events_ ? &events_->onUsedBurstSkill() : nullptr; }

float BurstGauge::Percentage() const {
  const BurstGaugeLevelState* state = StateAt(settings_, Level_);
  if (!state || state->nextLevelValue <= 0.0f) return state && Value_ >= state->nextLevelValue ? 1.0f : 0.0f;
  return std::min(Value_ / state->nextLevelValue, 1.0f);
}

bool BurstGauge::IsReadyNextLevel() const {
  const BurstGaugeLevelState* state = StateAt(settings_, Level_);
  return state && state->nextLevelValue <= Value_;
}

// The automatic burst runs after the listeners, so they see the changes in the order made. A
// gauge without it has nothing more to do, and its readiness is not looked up a second time.
void BurstGauge::RaiseValueChange() {
  const int32_t level = Level_;
  const float value = Value_;
  onValueChange_.Invoke(level, value);
  changeValue_.Invoke(IsReadyNextLevel());
  if (isAutoBurst_) OnValueChange(level, value);
}

void BurstGauge::Initialize(int32_t level, float value) {
  const int32_t oldLevel = Level_;
  const float oldValue = Value_;
  Level_ = std::clamp(level, BurstGaugeSettings::MinLevel, BurstGaugeSettings::MaxLevel);
  const BurstGaugeLevelState* state = StateAt(settings_, Level_);
  const float top = state ? std::max(0.0f, state->nextLevelValue) : 0.0f;
  Value_ = std::clamp(value, 0.0f, top);
  if (Level_ != oldLevel) onLevelChange_.Invoke(oldLevel, Level_);
  if (Value_ != oldValue) RaiseValueChange();
}

bool BurstGauge::SetToNextLevel() {
  const BurstGaugeLevelState* state = StateAt(settings_, Level_);
  if (!state) return false;
  Initialize(Level_ + 1, state->nextLevelValue);
  if (const BurstGaugeLevelState* next = StateAt(settings_, Level_)) Value_ = next->nextLevelValue;
  return true;
}

void BurstGauge::SetForceBurst(bool isForceBurst) {
  if (isForceBurst == isForceBurst_) return;
  isForceBurst_ = isForceBurst;
  if (burstState_) burstState_->SetForceBurst(isForceBurst);
  if (isForceBurst) return;
  if (Level_ == 0) {
    const BurstGaugeLevelState* level0 = settings_ ? settings_->GetLevelState(0) : nullptr;
    Initialize(1, level0 ? level0->nextLevelValue : 0.0f);
  } else if (burstState_) {
    burstState_->ResetTurn(BurstTurnCount_);
  }
}

void BurstGauge::Reset(bool forceBurstReset) {
  if (burstState_ && !burstState_->ForceBurst()) {
    auto state = burstState_;
    state->ResetState(false);
  } else if (Level_ > 0 || Value_ > 0.0f) {
    Initialize(0, 0.0f);
  }
  if (forceBurstReset && burstState_ && burstState_->ForceBurst()) {
    isForceBurst_ = false;
    auto state = burstState_;
    state->ResetState(true);
  }
}

void BurstGauge::Apply(IBurstGaugeEffector& effector) {
  try {
    const BurstGaugeLevelState* state = LevelState();
    if (!state) return;
    float v = Value_ + effector.Calculate(*state);
    if (v < 0.0f) {
      if (Level_ == 0) {
        v = 0.0f;
      } else {
        const BurstGaugeLevelState* previous = settings_->GetLevelState(Level_ - 1);
        v += previous ? previous->nextLevelValue : 0.0f;
        const int32_t oldLevel = Level_;
        --Level_;
        onLevelChange_.Invoke(oldLevel, Level_);
      }
    }
    if (v != Value_) {
      Value_ = v;
      RaiseValueChange();
    }
  } catch (const std::exception&) {
    // A listener's failure leaves the gauge at what it had reached.
  }
}

void BurstGauge::ChargeRemainTurn(bool maxCharge, int32_t chargeTurnCount) {
  if (burstState_) {
    auto state = burstState_;
    state->ChargeRemainTurn(maxCharge, chargeTurnCount);
  }
}

void BurstGauge::AddNextLevelValue() {
  const BurstGaugeLevelState* state = StateAt(settings_, Level_);
  if (!state) return;
  Effectors::BurstGaugeConstant constant(state->nextLevelValue);
  Apply(constant);
}

void BurstGauge::OnValueChange(int32_t /*level*/, float /*value*/) {
  if (!IsReadyNextLevel() || !isAutoBurst_) return;
  if (Level_ == 1 && burstState_) {
    burstState_->ResetTurn(BurstTurnCount_);
    return;
  }
  OnLevelUp();
}

void BurstGauge::OnLevelUp() {
  const BurstGaugeLevelState* state = StateAt(settings_, Level_);
  if (!state) return;
  const int32_t oldLevel = Level_;
  Level_ = std::min(Level_ + 1, BurstGaugeSettings::MaxLevel);
  Value_ -= state->nextLevelValue;
  if (Level_ != oldLevel) onLevelChange_.Invoke(oldLevel, Level_);
  RaiseValueChange();
  if (!burstState_) {
    // One a burst, on the engine's thread: from the engine's size-class pool.
    burstState_ = platform::MakePooled<BurstState>(this, BurstTurnCount_, isForceBurst_);
    burstState_->onFinish().Add(this, &BurstGauge::OnBurstFinish);
    onBurstStart_.Invoke(burstState_.get());
  } else {
    burstState_->ResetTurn(BurstTurnCount_);
  }
}

void BurstGauge::OnBurstFinish() {
  Initialize(0, settings_ ? static_cast<float>(settings_->StartValue()) : 0.0f);
  // The state keeps itself alive until its finish call is over, then leaves every event.
  burstState_.reset();
}

}  // namespace Battle::Burst
