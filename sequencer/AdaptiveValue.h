#pragma once
// A smoothed, speed-limited value steered towards each target it is given: the camera
// sequencer's field of view, position and look-at point.
#include "engine/animation/AnimationCurve.h"
#include "sequencer/Keyframes.h"

namespace sequencer {

template <class T>
class AdaptiveValue {
 public:
  T initialValue{};
  T maxDelta{};  // the largest change per second; zero for no limit
  // Progress 0-1 over the seconds since the target was set; staying at 1 reaches the target
  // at the first update.
  engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 1, 1, 1);
  T from{};
  T to{};
  T current{};

  virtual ~AdaptiveValue() = default;

  void Initialize() {
    from = to = current = initialValue;
    maxDelta = T{};
    dirty_ = false;
  }
  const T& Current() const { return current; }
  operator const T&() const { return current; }
  const T& Target() const { return to; }
  void SetTarget(const T& value) {
    if (Approximately(to, value)) return;
    elapsed_ = 0;
    from = current;
    to = value;
    dirty_ = true;
  }
  const T& MaxDelta() const { return maxDelta; }
  void SetMaxDelta(const T& value) { maxDelta = value; }
  bool IsMoving() const { return dirty_; }

  void Update(float deltaTime) {
    if (!dirty_) return;
    elapsed_ += deltaTime;
    T value = Lerp(from, to, engine::Mathf::Clamp01(curve.Evaluate(elapsed_)));
    if (!(maxDelta == T{})) value = ChangeTowards(from, value, maxDelta, elapsed_);
    current = value;
    dirty_ = !Approximately(value, to);
  }
  void SetFieldOfView(float rate) { SetTarget(SetRate(Target(), rate)); }

  virtual T Lerp(const T& a, const T& b, float t) const { return ValueKind<T>::AdaptiveLerp(a, b, t); }
  virtual T ChangeTowards(const T& a, const T& b, const T& limit, float t) const {
    return ValueKind<T>::ChangeTowards(a, b, limit, t);
  }
  virtual bool Approximately(const T& a, const T& b) const { return ValueKind<T>::Approximately(a, b); }
  virtual T SetRate(const T& value, float rate) const { return ValueKind<T>::SetRate(value, rate); }

  static void VisitFields(auto& self, auto&& field) {
    field("initialValue", self.initialValue);
    field("maxDelta", self.maxDelta);
    field("curve", self.curve);
    field("from", self.from);
    field("to", self.to);
    field("current", self.current);
  }

 private:
  float elapsed_ = 0;
  bool dirty_ = false;
};

using IntAdaptiveValue = AdaptiveValue<int32_t>;
using FloatAdaptiveValue = AdaptiveValue<float>;
using Vector3AdaptiveValue = AdaptiveValue<engine::Vector3>;

}  // namespace sequencer
