#pragma once
// Opens a round: places the party, plays the opening camera work and the round announcement,
// fades in from black and hands over to Main. A boss round opens with the boss's appearance
// instead; the first round also runs at normal speed until the first turn banner, starts every
// actor's passive skills and the one-off battle tutorials.
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/flow/RoundStateBehaviour.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"

namespace Battle {

class RoundStateStart : public RoundStateBehaviour {
 public:
  static constexpr float addDelayTime = 0.8f;

  // Configured by the behaviour asset.
  float fadeInTime = 1.0f;
  float delayAnnounce = 1.5f;

  ~RoundStateStart() override;
  void OnStateEnter() override;

  // Waits `delayTime` of battle time, then has the battle re-evaluate the forced activations.
  engine::Routine DelayEvalute(float delayTime);
  // The living enemy with the tallest body; the first in enemy order among equals.
  Actor* GetBiggestEnemy();
  void DefaultSetBattleSpeed();

  static void DescribeFields(auto& f) {
    f.Field("fadeInTime", &RoundStateStart::fadeInTime);
    f.Field("delayAnnounce", &RoundStateStart::delayAnnounce);
  }

 private:
  void OnRunEnd(Actor* character);
  void OnBossAppearFinish();
  void PlayActionPhaseCutScene();
  bool AnyEnemyAlive();
  void ShowDeadCharacters(bool shown);

  engine::Ref<Actor> boss_;
};

}  // namespace Battle
