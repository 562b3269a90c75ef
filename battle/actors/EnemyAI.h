#pragma once
// Lets an enemy act by itself: after a second of idling it draws a skill by weight, and while an
// ally attacks the same target it waits its turn behind that ally.
#include "battle/actors/ActorBehaviour.h"

namespace Battle {

class EnemyAI : public ActorBehaviour {
 public:
  static constexpr float ENEMY_SKILL_TIMEOUT = 5.0f;
  static constexpr float MULTIPLE_ATTACK_WAIT_TIME = 10.0f;

  void DelayCallSkill();
  float delayCallSkillTime() const { return _delayCallSkillTime; }

 protected:
  void Update() override;

 private:
  float _delayCallSkillTime = 0.0f;
  bool _isIdle = false;
};

}  // namespace Battle
