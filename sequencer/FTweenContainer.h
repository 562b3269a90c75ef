#pragma once
#include "engine/RefList.h"
#include "foundation/behaviours/CachedBehaviour.h"
#include "sequencer/FTween.h"

namespace sequencer {

// Measures the length of a set of tween chains by their heads. Only `duration` and the held
// heads take part; the other settings are stored for tools and nothing reads them.
class FTweenContainer : public foundation::CachedBehaviour {
 public:
  float procTime = 0;
  float duration = 0;  // seconds until the last tween of every held chain has ended
  bool playOnEnable = false;
  bool ignoreTimeScale = false;
  bool loop = false;
  FTween::PLAYSTYLE style = FTween::PLAYSTYLE::FORWARD;

  const engine::RefList<FTween>& tweens() const { return startTweens; }
  // Only chain heads are held: nothing for none, a held tween or one with a previous tween.
  void AddTween(FTween* tween);
  // Throws std::out_of_range for an index outside the list.
  void SetTween(int index, FTween* tween);
  void ClearTweens();
  void CalcDuration();
  void SetDirty(bool /*changedTimeline*/) {}

  static void DescribeFields(auto& f) {
    f.Field("procTime", &FTweenContainer::procTime);
    f.Field("duration", &FTweenContainer::duration);
    f.Field("startTweens", &FTweenContainer::startTweens);
    f.Field("playOnEnable", &FTweenContainer::playOnEnable);
    f.Field("ignoreTimeScale", &FTweenContainer::ignoreTimeScale);
    f.Field("loop", &FTweenContainer::loop);
    f.Field("style", &FTweenContainer::style);
  }

 private:
  bool Holds(const FTween* tween) const;

  engine::RefList<FTween> startTweens;
};

}  // namespace sequencer
