#pragma once
// The win: who performs it (a living character, or a buddy shown by a living character), its
// line and voice, and the flag that spans the mission-clear announcement.
#include <cstdint>
#include <functional>
#include <vector>

#include "battle/flow/BattleManager.h"
#include "battle/flow/BuddyInfo.h"

namespace Battle {

class Actor;

class WinAnimationUtility {
 public:
  WinAnimationUtility() = delete;

  // The mission-clear announcement; the flag falls when it ends.
  static void Play(Actor* actor);
  static bool isPlaying();
  static void SetIsPlaying(bool playing);
  static void ResetStatic() { SetIsPlaying(false); }
};

class ChoicePerformanceUtility {
 public:
  using WinPerformance = BattleManager::WinPerformance;
  static constexpr const char* kNoVoiceText = "勝利！";
  static constexpr const char* kWinLabel = "b_win_{0}";

  ChoicePerformanceUtility() = delete;

  // What the choice reads of the battle; `draw(n)` gives a uniform index below n.
  struct Candidates {
    std::vector<Actor*> alive;
    std::vector<const BuddyInfo*> buddies;
    std::vector<int64_t> usedBuddyIds;
    std::function<int32_t(int32_t)> draw;
  };

  // From the actor manager, the battle counter and the battle description.
  static WinPerformance ChoiceWinPerformance();
  static WinPerformance ChoiceWinPerformance(const Candidates& candidates);
  static Candidates GatherCandidates();
};

}  // namespace Battle
