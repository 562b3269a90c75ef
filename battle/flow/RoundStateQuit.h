#pragma once
// Clears a finished round's enemies (after the last round they stay for the victory) and stops
// the round machine, which the battle's Main state takes as the round's end.
#include "battle/flow/RoundStateBehaviour.h"

namespace Battle {

class RoundStateQuit : public RoundStateBehaviour {
 public:
  void OnStateEnter() override;
  void DestroyEnemyObjects();
};

}  // namespace Battle
