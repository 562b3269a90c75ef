#pragma once
// Fires when an actor of the kinds `actorType` comes alive (or dies) anywhere in the battle.
#include "data/battle/ActorType.h"
#include "battle/flow/BattleEvents.h"
#include "battle/skill/ActorSkillEffectTrigger.h"
#include "battle/skill/triggers/EventLink.h"

namespace Battle::Skill::Triggers {

class OnActorState : public ActorSkillEffectTrigger {
 public:
  OnActorState(ActorType actorType, bool alive) : actorType_(actorType), alive_(alive) {}
  ~OnActorState() override { OnSetEnabled(false); }

  ActorType actorType() const { return actorType_; }
  bool alive() const { return alive_; }

 protected:
  void OnSetEnabled(bool value) override;

 private:
  ActorType actorType_;
  bool alive_;
  EventLink<engine::Event<Actor*>> link_;
};

}  // namespace Battle::Skill::Triggers
