#pragma once
// Points the owner at a random living actor of either side until the end of the turn; an owner
// then left aiming at a non-enemy is pointed at an enemy chosen by hate.
#include <cstdint>

#include "battle/skill/ActorSkillEffect.h"
#include "engine/Object.h"

namespace Battle::Skill::Effects {

class AttackRandom : public ActorSkillEffect {
 public:
  AttackRandom() : ActorSkillEffect(false) {}
  ~AttackRandom() override;
  AttackRandom(const AttackRandom&) = delete;
  AttackRandom& operator=(const AttackRandom&) = delete;

  // The owner remembered at the last application.
  Actor* owner() const { return owner_.Get(); }

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target) override;
  // The end-of-turn reset; the turn count and instant flag are not used.
  void Reset(int32_t turnCount, bool instant);

 private:
  void Unsubscribe();

  engine::Ref<Actor> owner_;
  bool subscribed_ = false;
};

}  // namespace Battle::Skill::Effects
