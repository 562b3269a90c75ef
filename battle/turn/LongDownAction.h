#pragma once
// A monster falls into long down: its down script plays, it stays down, and the characters
// that can act get an all-burst charge on it (the downed monster with the lowest member index
// leads when several fall in one turn).
#include <cstdint>
#include <memory>

#include "battle/turn/TurnAction.h"

namespace Battle {

class LongDownAction : public TurnActionOf<LongDownAction> {
 public:
  LongDownAction(Actor* actor, TurnActionOrder order, int32_t priority);

  void Start() override;
  bool Update() override { return !*endCommand_; }

  bool endCommand() const { return *endCommand_; }

 private:
  static void OnDownEnd(engine::Ref<Actor> monster, std::shared_ptr<bool> endCommand);

  std::shared_ptr<bool> endCommand_ = std::make_shared<bool>(false);
};

}  // namespace Battle
