/*
 * Steps the registered tweens in list order and drops the finished ones. Removal depends on
 * whether a walk is in progress, which `walking_` tracks.
 */
#include "sequencer/FTweenManager.h"

#include <algorithm>

#include "sequencer/FTween.h"

namespace sequencer {

void FTweenManager::AddTween(FTween* tween) { tweenList.emplace_back(tween); }

void FTweenManager::RemoveTween(FTween* tween) {
  auto it = std::find_if(tweenList.begin(), tweenList.end(), [tween](const engine::Ref<FTween>& t) { return t.Get() == tween; });
  if (it == tweenList.end()) return;
  if (walking_ > 0)
    it->Reset();
  else
    tweenList.erase(it);
}

bool FTweenManager::Contains(const FTween* tween) const {
  return std::any_of(tweenList.begin(), tweenList.end(), [tween](const engine::Ref<FTween>& t) { return t.Get() == tween; });
}

void FTweenManager::Proc(float elapsedTime) {
  // A depth count rather than a flag: if a handler calls Proc again, only the outermost call
  // erases the emptied entries.
  ++walking_;
  // A tween that a handler adds lands at the end of the list and is still run in this walk.
  for (engine::Ref<FTween>& entry : tweenList) {
    FTween* tween = entry.Get();
    if (tween && !tween->Run(elapsedTime)) entry.Reset();
  }
  if (--walking_ == 0) tweenList.remove_if([](const engine::Ref<FTween>& t) { return !t; });
}

void FTweenManager::Pause() {
  for (const engine::Ref<FTween>& tween : tweenList)
    if (tween) tween->Pause();
}

void FTweenManager::Resume() {
  for (const engine::Ref<FTween>& tween : tweenList)
    if (tween) tween->Resume();
}

}  // namespace sequencer
