#pragma once
#include <list>

#include "engine/Object.h"

namespace sequencer {

class FTween;

// An optional central driver of tweens: once installed as FTween::manager(), tweens no longer
// step themselves; whoever owns the manager calls Proc once a frame. Nothing in the client
// installs one.
class FTweenManager {
 public:
  // Registration order.
  std::list<engine::Ref<FTween>> tweenList;

  void AddTween(FTween* tween);
  // The first occurrence.
  void RemoveTween(FTween* tween);
  bool Contains(const FTween* tween) const;
  // Runs every tween by `elapsedTime` and drops those that no longer play (or are gone).
  void Proc(float elapsedTime);
  void Pause();
  void Resume();

 private:
  // While Proc walks the list, removed entries are emptied in place and dropped at its end,
  // so no handler that stops or destroys a tween can pull a node from under the walk.
  int walking_ = 0;
};

}  // namespace sequencer
