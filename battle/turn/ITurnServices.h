#pragma once
// What the turn engine needs of the battle manager, the battle interface, the presentation,
// the skills' target objects and the link supports while those live elsewhere.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/ServiceSlot.h"

namespace Battle {

class Actor;

class ITurnServices {
 public:
  virtual ~ITurnServices() = default;
  // The battle manager's automatic play is Full.
  virtual bool IsAutoModeFull() const = 0;
  // The battle interface's turn start; it ends in TurnSequence::Start of the current turn.
  virtual void StartTurn() = 0;
  virtual void UpdateTargetLines() = 0;
  // Reset the actors when the next cut scene starts.
  virtual void SetRefreshWhenPlayCutScene() = 0;
  // The shared counter of the cyclic target selector.
  virtual void ResetTargetCycle() = 0;
  // The actor's motion is Idle, IdleLong or Down.
  virtual bool IsIdleMotion(Actor* actor) const = 0;
  // The actor is playing an action script.
  virtual bool IsPlayingAction(Actor* actor) const = 0;
  // A stamp the two motion queries keep while they answer every actor as they last did; a
  // change takes a new one from NewMotionStamp, unique among all services. 0: not kept, so
  // the automatic play asks every actor each frame it waits.
  virtual uint64_t motionStamp() const { return 0; }
  static uint64_t NewMotionStamp() { return ++lastMotionStamp_; }
  // The targets of the actor's active skill in that slot; none when the skill has no target
  // object.
  virtual std::optional<std::vector<Actor*>> SkillTargets(Actor* actor, int32_t skillIndex) = 0;
  virtual void UpdateSkillTarget(Actor* actor, int32_t skillIndex) = 0;
  // The link support's actor of that index, or null.
  virtual Actor* LinkSupportActor(int32_t index) = 0;
  virtual void UpdateLinkSupportSkillTarget(int32_t index) = 0;

  static ITurnServices* Get() { return app::ServiceSlot<ITurnServices>::Get(); }

 private:
  inline static uint64_t lastMotionStamp_ = 0;
};

}  // namespace Battle
