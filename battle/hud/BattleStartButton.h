#pragma once
// Ends the command phase, after the start confirmation when the player asks for one.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/Behaviour.h"

namespace Battle::Hud {

class BattleStartButton : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> turnStart;
  engine::Ref<engine::Text> turnStartText;

  void Initialize();
  void StartBattle();
  bool interactable() const { return turnStart && turnStart->Interactable(); }
  void SetInteractable(bool value) {
    if (turnStart) turnStart->SetInteractable(value);
  }

  static void DescribeFields(auto& f) {
    f.Field("turnStart", &BattleStartButton::turnStart);
    f.Field("turnStartText", &BattleStartButton::turnStartText);
  }
};

}  // namespace Battle::Hud
