#pragma once
// A monster gets up from long down: its down-recovery script plays, then it idles again.
#include <cstdint>
#include <memory>

#include "battle/turn/TurnAction.h"

namespace Battle {

class LongDownRecoveryAction : public TurnActionOf<LongDownRecoveryAction> {
 public:
  static constexpr int32_t LONG_DOWN_RECOVERY_PRIORITY = -10;

  LongDownRecoveryAction(Actor* actor, TurnActionOrder order, int32_t priority);

  void Start() override;
  bool Update() override;

  bool finished() const { return *finished_; }

 private:
  std::shared_ptr<bool> finished_ = std::make_shared<bool>(false);
};

}  // namespace Battle
