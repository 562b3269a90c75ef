#pragma once
// Plays an actor's death, announces it, takes the actor out of the turn and, for an enemy,
// lets it vanish at the next cut scene. While dead it watches the hit points and revives as
// soon as they rise above 0.
#include <cstdint>
#include <functional>

#include "battle/actors/ActorStateBehaviour.h"
#include "battle/actors/PooledFunctor.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "foundation/behaviours/StateLite.h"
#include "platform/reactive/Subscription.h"

namespace Battle {

class ActorStateDead : public ActorStateBehaviour {
 public:
  enum class Sequence : int32_t { SetNone = -1, Charge = 0, CorrectWait = 1, Correct = 2, Exit = 3 };

  ~ActorStateDead() override;

  void OnStateEnter() override;
  void OnStateExit() override;
  void OnStateUpdate() override;

  const foundation::StateLite<Sequence>& sequence() const { return _sequence; }
  bool deadActionHeaderPlayed() const { return deadActionHeaderPlayed_; }
  bool deadActionHeaderFinished() const { return deadActionHeaderFinished_; }

  // Waits `waitTime` battle seconds, then runs `action`.
  static engine::Routine PlayDeadMotionDelay(float waitTime, std::function<void()> action);

 private:
  void DeadFinish();
  void OnRevive();
  void LeaveCutScene();

  foundation::StateLite<Sequence> _sequence{Sequence::SetNone, Sequence::Charge, Sequence::SetNone};
  bool deadActionHeaderPlayed_ = false;
  bool deadActionHeaderFinished_ = false;
  // One entry's watch of the hit points; it revives the actor once at most. It holds the state
  // by a plain pointer, so that its handler keeps it in its own storage instead of a block made
  // at each death: the state disposes the watch before it goes, and asking whether the state is
  // still alive answers what a reference would.
  struct ReviveWatch {
    ActorStateDead* self;
    bool revived = false;
    void operator()(int32_t hp);
  };

  // The death presentation's word that the death has played, and the vanishing at the next cut
  // scene (both in the source).
  struct DeathPlayed;
  struct VanishAtCutScene;

  platform::reactive::Subscription reviving;
  // Revives by a watch, ever.
  uint32_t revives_ = 0;
  // The vanishing at the next cut scene, while it waits.
  engine::Event<>::Token cutSceneToken_ = 0;
};

}  // namespace Battle
