#pragma once
// A summoned enemy's entrance, played through the presentation queue once it has loaded.
#include <cstdint>

#include "battle/turn/TurnAction.h"

namespace Battle {

class LoadWaitAction : public TurnActionOf<LoadWaitAction> {
 public:
  // `num` is the summoned enemy's slot, 0 to 2.
  LoadWaitAction(Actor* actor, TurnActionOrder order, int32_t num);

  void Start() override;
  bool Update() override { return false; }

  int32_t num() const { return num_; }

 private:
  int32_t num_;
};

}  // namespace Battle
