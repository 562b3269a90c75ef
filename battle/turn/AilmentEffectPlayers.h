#pragma once
// The effect players the ailment reactions use at once: Init keeps the actor and plays.
#include "engine/Object.h"

namespace Battle {

class Actor;

class AilmentEffectPlayer {
 public:
  virtual ~AilmentEffectPlayer() = default;
  virtual void Init(Actor* actor) = 0;
  Actor* targetActor() const { return targetActor_.Get(); }

 protected:
  void Keep(Actor* actor);

 private:
  engine::Ref<Actor> targetActor_;
};

class PoisonCommand : public AilmentEffectPlayer {
 public:
  void Init(Actor* actor) override;
};
class StunCommand : public AilmentEffectPlayer {
 public:
  void Init(Actor* actor) override;
};
class SleepCommand : public AilmentEffectPlayer {
 public:
  void Init(Actor* actor) override;
};
class ConfusionCommand : public AilmentEffectPlayer {
 public:
  void Init(Actor* actor) override;
};
class BrakeCommand : public AilmentEffectPlayer {
 public:
  void Init(Actor* actor) override;
};
// Played on the given actor: the drained actor's target.
class DrainCommand : public AilmentEffectPlayer {
 public:
  void Init(Actor* actor) override;
};
class RegenerateCommand : public AilmentEffectPlayer {
 public:
  void Init(Actor* actor) override;
};

}  // namespace Battle
