#pragma once
// The statistics of the battle being played, for the result report and the victory
// presentation. Rebuilt from the battle description at the start of every battle and kept
// until the next one.
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/flow/BattleInfo.h"
#include "battle/flow/ResultDetail.h"
#include "data/battle/SkillData.h"

namespace Battle {

class BattleCounter {
 public:
  struct CountData {
    int32_t linkAid = 0;
    int32_t executedContinue = 0;
    std::vector<int32_t> wavesFinishedTurn;  // one per round; 0 until the round ends
    std::vector<ResultDetail::Character> allies;  // one per character, in the description's order
    std::vector<ResultDetail::Buddy> buddies;  // one per buddy that is not the support buddy
    std::optional<ResultDetail::Support> support;
    std::vector<int32_t> deadOpponentIDs;  // each once, in order of death
  };

  BattleCounter() = delete;

  static void Initialize(const BattleInfo& info);
  // Null before the first Initialize.
  static CountData* GetCountData();

  static void ExecuteLinkAid();
  static void ExecuteContinue();
  // nowRound counts from 1.
  static void FinishRound(int32_t nowRound, int32_t finishedTurn);
  // The counting operations take what they read of the actor: its Id, and for a death whether
  // it is a character and its member id.
  static void ExecuteBurst(int64_t actorId);
  static void ExecuteSkill(int64_t actorId, const SkillData& skill);
  static void ExecuteBuddy(int32_t buddyIndex);
  static void Dead(int64_t actorId, bool isCharacter, int32_t memberId);
};

}  // namespace Battle
