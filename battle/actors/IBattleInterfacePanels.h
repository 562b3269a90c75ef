#pragma once
// The battle interface's panels the actors' states touch, installed by the interface.
#include "app/ServiceSlot.h"

namespace Battle {

class IBattleInterfacePanels {
 public:
  virtual ~IBattleInterfacePanels() = default;
  // The last enemy has fallen: the turn-action panel of "MainCanvas" ("TurnBattle/Top/TurnAction")
  // is hidden and every child of its "EffectCanvas" destroyed.
  virtual void CloseTurnActionPanel() = 0;

  static IBattleInterfacePanels* Get() { return app::ServiceSlot<IBattleInterfacePanels>::Get(); }
};

}  // namespace Battle
