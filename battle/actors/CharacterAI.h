#pragma once
// Posts a character's first available skill by itself during the round's main part: always for
// a non-player character, for the player's character only in full auto.
#include "battle/actors/ActorBehaviour.h"

namespace Battle {

class CharacterAI : public ActorBehaviour {
 public:
  bool SkillCall();
  void FullAuto() { SkillCall(); }
  void AccelControl() {}

 protected:
  void Update() override;
};

}  // namespace Battle
