#pragma once
// The banner naming the action being played: it follows every action that becomes current in
// a turn and hides at the next turn, at a command phase and when the battle continues.
#include <cstdint>

#include "engine/ui/Text.h"
#include "foundation/behaviours/CachedBehaviour.h"

namespace Battle {
class TurnAction;
}

namespace Battle::Hud {

class TurnActionUI : public foundation::CachedBehaviour {
 public:
  engine::Ref<engine::Text> invokerName;
  engine::Ref<engine::Text> skillName;
  // The action shown; only compared, never followed.
  const TurnAction* current() const { return current_; }
  bool isShown();

  void Initialize();
  void OnNextTurn(int32_t turn, bool instant);
  void OnStartTurn(int32_t turn, bool instant);
  void SetAction(TurnAction* action);

  static void DescribeFields(auto& f) {
    f.Field("invokerName", &TurnActionUI::invokerName);
    f.Field("skillName", &TurnActionUI::skillName);
  }

 private:
  void Hide();

  const TurnAction* current_ = nullptr;
};

}  // namespace Battle::Hud
