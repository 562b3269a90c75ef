#pragma once
#include <cstdint>

#include "engine/Time.h"

namespace foundation {

// A small state machine for owners that drive their own steps: call Update once per step,
// then branch on Now(). A change is requested through SetNext and taken by the next Update.
// Steps and time spent in the current state are kept, so waits need no timers of their own.
template <class T>
class StateLite {
 public:
  StateLite(T none, T now, T next) : m_None(none), m_Now(now), m_Next(none) { First(none, now, next); }

  // Restarts the machine. DeltaTime is kept: nobody reads the time of a restarted machine.
  void First(T none, T now, T next) {
    SetNone(none);
    SetNow(now);
    SetNext(next);
    SetSamePass(false);
    SetCount(0);
  }

  T Now() const { return m_Now; }
  T None() const { return m_None; }
  int64_t Count() const { return m_Count; }
  float DeltaTime() const { return m_DeltaTime; }

  T Next() const { return m_Next; }
  // With SamePass on, a request for the current state is ignored. Otherwise the last request
  // before an Update wins; requesting the none value cancels a pending request.
  void SetNext(T next) {
    if (m_SamePass && next == m_Now) return;
    m_Next = next;
  }

  void SetSamePass(bool samePass) { m_SamePass = samePass; }

  // One step with the engine's scaled frame time.
  T Update() { return Update(engine::Time::DeltaTime()); }

  // Counts the step in the current state and returns None(), or takes the pending request and
  // returns the state left. The switching step is not counted in the new state.
  T Update(float deltaTime) {
    if (m_Next == m_None) {
      ++m_Count;
      m_DeltaTime += deltaTime;
      return m_None;
    }
    T left = m_Now;
    m_Now = m_Next;
    m_Next = m_None;
    m_Count = 0;
    m_DeltaTime = 0;
    return left;
  }

 protected:
  void SetNow(T now) { m_Now = now; }
  void SetNone(T none) { m_None = none; }
  void SetCount(int64_t count) { m_Count = count; }
  void SetDeltaTime(float deltaTime) { m_DeltaTime = deltaTime; }
  bool SamePass() const { return m_SamePass; }

 private:
  T m_None;
  T m_Now;
  T m_Next;
  int64_t m_Count = 0;
  float m_DeltaTime = 0;
  bool m_SamePass = false;
};

}  // namespace foundation
