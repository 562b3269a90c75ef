#pragma once
// The battle clock: the engine's frame time times the battle speed. Speed and engine time-scale
// changes are only recorded during a frame and applied together once it has ended, so every
// component of the battle sees one consistent speed for the whole frame.
#include <array>
#include <functional>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace Battle {

class BattleTime {
  struct State;

 public:
  using ChangeTimeScaleCallback = std::function<void(float)>;

  // The end-of-frame hook of the clock; lives in the battle scene.
  class Timer final : public foundation::SingletonBehaviour<Timer> {
   public:
    using TimerCallback = std::function<void()>;

    // Raised in the timer's Update. Without handlers the update rests; asking for the event
    // (to add one) wakes it.
    engine::Event<>& onUpdate();
    const engine::Event<>& onLastFrame() const { return _onLastFrame; }
    // The first handler starts the end-of-frame loop; removing the last one stops it.
    engine::Event<>::Token AddOnLastFrame(TimerCallback callback);
    bool RemoveOnLastFrame(engine::Event<>::Token token);

   protected:
    void OnEnable() override;
    void Update() override;

   private:
    friend class BattleTime;

    // The end-of-frame hook's step.
    static bool LastFrame(void* timer);
    void StartLoop();

    engine::Event<> onUpdate_;
    engine::Event<> _onLastFrame;
    engine::RoutineHandle loop_;
    // The token of the clock's own step while it is registered, else 0: when it is the only
    // handler, the hook calls it without raising the event.
    engine::Event<>::Token clockStep_ = 0;
    // The clock's state, kept with that token: the hook reaches it without a call.
    State* clock_ = nullptr;
    // The clock's step is the only handler; kept by whatever adds or removes one.
    bool clockAlone_ = false;
    void NoteHandlers() { clockAlone_ = clockStep_ != 0 && _onLastFrame.Count() == 1; }
  };

  BattleTime() = delete;

  // Readies the clock for a battle: speed 1, nothing pending, the timer in place.
  static void Initialize();

  static engine::Event<float>& onChangedTimeScale();
  static engine::Event<float>& onChangedBattleSpeed();

  // The speed in force; a set is pending until the end of the frame.
  static float battleSpeed() { return battleSpeed_; }
  static void SetBattleSpeed(float speed);
  // True holds the speed at 1 from the next frame; false returns to the speed last set.
  static void ForcedSetBattleSpeed(bool flag);

  // The engine's time scale; a set is pending until the end of the frame.
  static float timeScale();
  static void SetTimeScale(float scale);

  // Read many times a frame: inline.
  static float deltaTime() { return battleSpeed_ * engine::Time::DeltaTime(); }
  static float fixedDeltaTime();
  static float unscaledDeltaTime();

  // The selectable speeds; the battle option record stores an index into them.
  static const std::array<float, 2>& battleSpeeds();

 private:
  // Applies what was set during the frame: speed first, then the time scale.
  static void ApplyPending();
  static void ApplyPending(State& c);
  static State& TheState();

  // The speed in force; written only where the clock's state is at hand, so that the reset
  // that restores the state restores this too.
  static inline float battleSpeed_ = 1;
};

}  // namespace Battle
