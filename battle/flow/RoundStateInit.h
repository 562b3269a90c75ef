#pragma once
// Loads a round: its music, its enemies' assets, the map of later rounds and the enemies
// themselves with their status panels, behind a black screen; then the round opens.
#include "battle/flow/RoundInfo.h"
#include "battle/flow/RoundStateBehaviour.h"
#include "engine/Routine.h"

namespace Battle {

class RoundStateInit : public RoundStateBehaviour {
 public:
  static constexpr const char* kInvalidRound = "無効なラウンド数: {0}";

  void OnStateEnter() override;

  // The entry lives in the battle description, which outlives the round.
  engine::Routine Initialize(Battle::RoundInfo* roundInfo);
  engine::Routine LoadResources(Battle::RoundInfo* roundInfo);

 private:
  void BuildRound(Battle::RoundInfo& roundInfo);
};

}  // namespace Battle
