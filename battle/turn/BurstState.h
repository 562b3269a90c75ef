#pragma once
// A running burst of one gauge: counts its turns down at every non-instant turn start, and
// finishes when they run out, when the burst skill is used or when the gauge drops below
// level 1. A forced burst never finishes by itself.
#include <cstdint>
#include <memory>

#include "battle/actors/ListenerEvent.h"
#include "battle/turn/IBurstGaugeLevel.h"

namespace Battle::Burst {

class BurstState : public std::enable_shared_from_this<BurstState> {
 public:
  BurstState(IBurstGaugeLevel* gauge, int32_t turnCount, bool forceBurst);
  ~BurstState();
  BurstState(const BurstState&) = delete;
  BurstState& operator=(const BurstState&) = delete;

  IBurstGaugeLevel* burstGauge() const { return burstGauge_; }
  ListenerEvent<int32_t>& onLevelUp() { return onLevelUp_; }
  ListenerEvent<int32_t>& onReset() { return onReset_; }
  ListenerEvent<>& onFinish() { return onFinish_; }

  int32_t TurnCount() const { return TurnCount_; }
  int32_t RemainTurn() const { return RemainTurn_; }
  bool ForceBurst() const { return ForceBurst_; }
  void SetForceBurst(bool value) { ForceBurst_ = value; }

  void ResetTurn(int32_t turnCount);
  void ChargeRemainTurn(bool maxCharge, int32_t chargeTurnCount);
  void ResetState(bool forceBurstReset);
  void Finish();

 private:
  void OnNextTurn(int32_t turn, bool instant);
  void OnLevelChange(int32_t oldLevel, int32_t newLevel);
  void OnUsedBurstSkill(int32_t cost);
  void Unsubscribe();

  IBurstGaugeLevel* burstGauge_;
  ListenerEvent<int32_t> onLevelUp_;
  ListenerEvent<int32_t> onReset_;
  ListenerEvent<> onFinish_;
  int32_t TurnCount_ = 0;
  int32_t RemainTurn_ = 0;
  bool ForceBurst_ = false;
};

}  // namespace Battle::Burst
