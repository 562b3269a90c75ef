#pragma once
// The burst gauge of one actor. A character's gauge bursts by itself when it reaches its
// level's threshold: it moves to level 1 and a burst of `BurstTurnCount` turns starts. Enemies
// carry the same gauge without the automatic burst. Every change of the value goes through
// `Initialize` or an effector.
#include <cstdint>
#include <memory>

#include "battle/actors/ActorEvents.h"
#include "battle/actors/IActorBattleContext.h"
#include "battle/actors/ListenerEvent.h"
#include "battle/turn/BurstGaugeSettings.h"
#include "battle/turn/BurstState.h"
#include "battle/turn/IBurstGaugeEffector.h"
#include "battle/turn/IBurstGaugeLevel.h"
#include "engine/Object.h"

namespace Battle::Burst {

class BurstGauge : public IBurstGaugeLevel, public IBurstGauge {
 public:
  using BurstGaugeLevelChangedEvent = Burst::BurstGaugeLevelChangedEvent;
  using BurstGaugeValueChangeEvent = ListenerEvent<int32_t, float>;
  using BurstGaugeBurstStartEvent = ListenerEvent<BurstState*>;

  // `onUsedBurstSkill` may be null (a gauge without an actor).
  BurstGauge(engine::Ref<BurstGaugeSettings> settings, int32_t burstTurnCount, bool isAutoBurst,
             ActorEvents* onUsedBurstSkill);
  ~BurstGauge() override;
  BurstGauge(const BurstGauge&) = delete;
  BurstGauge& operator=(const BurstGauge&) = delete;

  // --- IBurstGaugeLevel ----------------------------------------------------------------------
  int32_t Level() const override { return Level_; }
  const BurstGaugeLevelState* LevelState() const override;
  BurstGaugeLevelChangedEvent& onLevelChange() override { return onLevelChange_; }
  ListenerEvent<int32_t>* onUsedBurstSkill() override;

  BurstGaugeValueChangeEvent& onValueChange() { return onValueChange_; }
  BurstGaugeBurstStartEvent& onBurstStart() { return onBurstStart_; }

  float Value() const { return Value_; }
  bool isForceBurst() const { return isForceBurst_; }
  bool isAutoBurst() const { return isAutoBurst_; }
  const BurstGaugeSettings* settings() const { return settings_.Get(); }
  int32_t BurstTurnCount() const { return BurstTurnCount_; }
  void SetBurstTurnCount(int32_t value) { BurstTurnCount_ = value; }
  BurstState* burstState() const { return burstState_.get(); }

  // min(Value / threshold, 1); 0 without a state for the level.
  float Percentage() const;
  bool IsReadyNextLevel() const;
  bool IsBurst() const { return Level_ > 0 || isForceBurst_; }
  int32_t RemainTurn() const { return burstState_ ? burstState_->RemainTurn() : 0; }

  void Initialize(int32_t level, float value);
  void SetLevel(int32_t level) { Initialize(level, 0.0f); }
  void SetValue(float value) { Initialize(Level_, value); }
  bool SetToNextLevel();
  void SetForceBurst(bool isForceBurst);
  void Reset(bool forceBurstReset) override;
  void Apply(IBurstGaugeEffector& effector);
  void ChargeRemainTurn(bool maxCharge, int32_t chargeTurnCount);

  // --- IBurstGauge (what the actor sees) ------------------------------------------------------
  BurstGauge* AsBurstGauge() override { return this; }
  const BurstGauge* AsBurstGauge() const override { return this; }
  // The full gauge behind an actor's view of it; null for none or another kind.
  static BurstGauge* Of(IBurstGauge* gauge) { return gauge ? gauge->AsBurstGauge() : nullptr; }
  static const BurstGauge* Of(const IBurstGauge* gauge) { return gauge ? gauge->AsBurstGauge() : nullptr; }
  engine::Event<bool>& onChangeValue() override { return changeValue_; }
  void AddNextLevelValue() override;

 private:
  void OnValueChange(int32_t level, float value);
  void OnLevelUp();
  void OnBurstFinish();
  void RaiseValueChange();

  BurstGaugeLevelChangedEvent onLevelChange_;
  BurstGaugeValueChangeEvent onValueChange_;
  BurstGaugeBurstStartEvent onBurstStart_;
  engine::Ref<ActorEvents> events_;
  int32_t Level_ = 0;
  float Value_ = 0.0f;
  bool isForceBurst_ = false;
  engine::Ref<BurstGaugeSettings> settings_;
  int32_t BurstTurnCount_ = 0;
  std::shared_ptr<BurstState> burstState_;
  bool isAutoBurst_ = false;
  engine::Event<bool> changeValue_;
};

}  // namespace Battle::Burst
