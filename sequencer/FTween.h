#pragma once
#include <cstdint>
#include <vector>

#include "engine/Event.h"
#include "engine/RefList.h"
#include "foundation/behaviours/CachedBehaviour.h"
#include "sequencer/FMath.h"

namespace sequencer {

class FTweenManager;

// Animates one property of its object over time; a kind captures its start state in OnPlay
// and applies `timeLine` in OnUpdate. The tween owns the time line: a start delay, a duration,
// a speed, a direction, looping, and the tweens that follow it (a chain waits for the
// durations and delays of every enabled predecessor). Configure the public fields, then Play.
class FTween : public foundation::CachedBehaviour {
  // The chain and the callbacks come first and the per-frame fields last, next to the kind's
  // own: a frame reads one run of memory per tween.
  engine::Ref<FTween> prevTween;
  engine::RefList<FTween> nextTweens;
  engine::Ref<FTween> lastTween;

 public:
  enum class PLAYSTYLE : int32_t { FORWARD = 0, REVERSE = 1, PINGPONG = 2 };
  // Handlers take the tween and run in the order they were added; assign an empty event to
  // replace them all.
  using Callback = engine::Event<FTween*>;

  // The central driver, when one is installed (nothing in the client installs one); the
  // installer owns it. A world reset empties the slot.
  static FTweenManager*& manager() { return installedManager; }
  // Global switch of play-on-enable; true unless a tool turns it off. A world reset sets it.
  static bool& allowPlayOnEnable() { return playOnEnableAllowed; }

  // Called once per Play, when the tween actually starts (after its wait).
  Callback onStarted;
  // Called when a pass of a tween that does not loop ends.
  Callback onFinished;

  // --- settings ---------------------------------------------------------------------------------
  FTWEENTYPE tweenType = FTWEENTYPE::LINEAR;
  float startDelay = 0;  // seconds, after the predecessors
  float duration = 1;    // seconds of one pass
  float timeLine = 0;    // what the kind applies: 0 .. 1 after the play style
  float speed = 1;       // multiplier of the per-frame step
  bool playOnEnable = false;
  // Step one fixed physics interval per frame (whatever the frame's length and the time scale)
  // instead of the scaled frame time.
  bool ignoreTimeScale = false;
  // The kind applies its values relative to the state it captured at the start.
  bool relative = false;
  bool loop = false;
  PLAYSTYLE style = PLAYSTYLE::FORWARD;

  // --- state --------------------------------------------------------------------------------------
  // The predecessors' durations and delays; brought up to date by every chain edit and Play.
  float prevWait = 0;
  float procTime = 0;  // seconds since this tween's own start; negative while waiting
  bool playing = false;
  bool pause = false;  // held: nothing advances
  bool first = true;   // the start has not been fired yet

  // --- playing ----------------------------------------------------------------------------------
  // Starts the tween and its whole subtree from the beginning. Without a wait the start state
  // shows within the call.
  void Play();
  void Pause() { pause = true; }
  void Resume() { pause = false; }
  // Ends this tween only: no onFinished, the following tweens go on.
  void Stop();
  // Advances by `elapsedTime` seconds; whether the tween still plays.
  bool Run(float elapsedTime);

  bool isPlaying() const { return playing; }
  // Whether the tween of the subtree that ends last still plays.
  bool isPlayingAll() const;

  // --- the chain --------------------------------------------------------------------------------
  FTween* prev() const { return prevTween.Get(); }
  // Detaches from the old previous tween's list; does not join the new one's (AddNext does).
  void SetPrev(FTween* value);
  const engine::RefList<FTween>& next() const { return nextTweens; }
  FTween* last() const { return lastTween.Get(); }
  void AddNext(FTween* tween);
  // Throws std::out_of_range for an index outside the list.
  void SetNext(int index, FTween* tween);
  void ClearTweens();
  // Seconds from the start of the predecessors' wait to this tween's end.
  float realDuration() const { return prevWait + startDelay + duration; }
  // Seconds from this tween's start of waiting to the end of its whole subtree.
  float endDuration() const;

  static void DescribeFields(auto& f) {
    f.Field("tweenType", &FTween::tweenType);
    f.Field("startDelay", &FTween::startDelay);
    f.Field("duration", &FTween::duration);
    f.Field("timeLine", &FTween::timeLine);
    f.Field("speed", &FTween::speed);
    f.Field("playOnEnable", &FTween::playOnEnable);
    f.Field("ignoreTimeScale", &FTween::ignoreTimeScale);
    f.Field("relative", &FTween::relative);
    f.Field("loop", &FTween::loop);
    f.Field("style", &FTween::style);
    f.Field("prevTween", &FTween::prevTween);
    f.Field("nextTweens", &FTween::nextTweens);
    f.Field("lastTween", &FTween::lastTween);
    f.Field("prevWait", &FTween::prevWait);
    f.Field("procTime", &FTween::procTime);
    f.Field("playing", &FTween::playing);
    f.Field("pause", &FTween::pause);
    f.Field("first", &FTween::first);
  }

 protected:
  FTween() = default;

  // Kinds that override these call the base first.
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

  // Captures the start state.
  virtual void OnPlay() = 0;
  // Applies `timeLine`.
  virtual void OnUpdate() = 0;

 private:
  friend class FTweenContainer;

  // Read by every tween every frame: plain statics, emptied by a world reset (FTween.cpp).
  static inline FTweenManager* installedManager = nullptr;
  static inline bool playOnEnableAllowed = true;

  // Advances procTime and sets timeLine; false while still waiting.
  bool CalcTime(float elapsedTime);
  // The wait of the enabled predecessors, up to the first missing or disabled one.
  float CalcRealDuration() const;
  // Seconds from the head's start to the end of this tween.
  float EndTime() const { return realDuration(); }
  void UpdateChain();
  FTween* RecomputeSubtree();
  // Whether `tween` is this tween or one of its predecessors.
  bool IsSelfOrPredecessor(const FTween* tween) const;
  void StartNow();
};

}  // namespace sequencer
