#pragma once
// A stand-in turn manager: raises its turn events on demand and records the queued actions.
#include <memory>
#include <vector>

#include "battle/turn/ITurnManager.h"

namespace Battle::testing {

class FakeTurnManager : public ITurnManager {
 public:
  TurnEvent& onNextTurn() override { return nextTurn_; }
  TurnEvent& onBeginEndTurnAction() override { return beginEndTurnAction_; }
  TurnEvent& onEndTurn() override { return endTurn_; }
  bool hasCurrent() const override { return current; }
  void AddSpecialTurnAction(const SpecialTurnAction& action) override { queued.push_back(action); }

  void NextTurn(int32_t turn, bool instant) { nextTurn_.Invoke(turn, instant); }
  // The end of a turn as the sequence raises it: its end actions first, then its end.
  void EndTurn(int32_t turn, bool instant) {
    beginEndTurnAction_.Invoke(turn, instant);
    endTurn_.Invoke(turn, instant);
  }

  static FakeTurnManager& Install() {
    auto fake = std::make_shared<FakeTurnManager>();
    app::ServiceSlot<ITurnManager>::Set(fake);
    return *fake;
  }

  bool current = true;
  std::vector<SpecialTurnAction> queued;

 private:
  TurnEvent nextTurn_;
  TurnEvent beginEndTurnAction_;
  TurnEvent endTurn_;
};

}  // namespace Battle::testing
