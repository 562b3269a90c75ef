#pragma once
// Closes the round once the turn in progress has ended: a loss stops the round machine where it
// is, a win leads to Quit a second later, fading to black first when another round follows.
#include <cstdint>

#include "battle/flow/RoundStateBehaviour.h"

namespace Battle {

class RoundStateEnd : public RoundStateBehaviour {
 public:
  static constexpr float kQuitDelay = 1.0f;
  static constexpr float kFadeDelay = 0.6f;
  static constexpr float kFadeTime = 0.4f;

  ~RoundStateEnd() override;
  void OnStateEnter() override;
  void OnStateExit() override;

  void EndingProcess();
  void OnEndTurn(int32_t turnCount, bool instant);
};

}  // namespace Battle
