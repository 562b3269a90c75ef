#pragma once
// Keyframes, transitions and the keyframe timelines of a cut scene: stored records read by
// field name, with their run-time search state kept beside the stored fields.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/RecordList.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Mathf.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector3.h"
#include "sequencer/CutSceneEvents.h"

namespace sequencer {

// Interpolation and comparison by value kind, as transitions and adaptive values use them.
template <class T>
struct ValueKind;

template <>
struct ValueKind<int32_t> {
  static constexpr const char* kName = "Int32";
  // b·t + a·(1 − t), halves to even; a result beyond the int range is clamped.
  static int32_t TransitionLerp(int32_t a, int32_t b, float t) {
    const double v = static_cast<double>(b) * t + static_cast<double>(a) * (1.0 - static_cast<double>(t));
    return Round(v);
  }
  static int32_t AdaptiveLerp(int32_t a, int32_t b, float t) {
    const double c = engine::Mathf::Clamp01(t);
    return Round(static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * c);
  }
  static bool Approximately(int32_t a, int32_t b) { return a == b; }
  static int32_t SetRate(int32_t current, float rate) { return Clamp(std::floor(static_cast<double>(current) * rate)); }
  static int32_t ChangeTowards(int32_t from, int32_t to, int32_t maxDelta, float t) {
    const double step = std::floor(static_cast<double>(maxDelta) * t);
    return Clamp(static_cast<double>(from) + std::min(static_cast<double>(to) - static_cast<double>(from), step));
  }
  static int32_t Round(double v) { return Clamp(std::nearbyint(v)); }
  static int32_t Clamp(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
  }
};

template <>
struct ValueKind<float> {
  static constexpr const char* kName = "Single";
  static float TransitionLerp(float a, float b, float t) { return engine::Mathf::Lerp(a, b, t); }
  static float AdaptiveLerp(float a, float b, float t) { return engine::Mathf::Lerp(a, b, t); }
  static bool Approximately(float a, float b) { return engine::Mathf::Approximately(a, b); }
  static float SetRate(float current, float rate) { return current * rate; }
  static float ChangeTowards(float from, float to, float maxDelta, float t) { return from + std::min(to - from, maxDelta * t); }
};

template <>
struct ValueKind<engine::Vector3> {
  using V = engine::Vector3;
  static constexpr const char* kName = "Vector3";
  static V TransitionLerp(const V& a, const V& b, float t) { return V::Lerp(a, b, t); }
  static V AdaptiveLerp(const V& a, const V& b, float t) { return V::Lerp(a, b, t); }
  static bool Approximately(const V& a, const V& b) { return engine::Mathf::Approximately((a - b).SqrMagnitude(), 0.0F); }
  static V SetRate(const V& current, float rate) { return current * rate; }
  static V ChangeTowards(const V& from, const V& to, const V& maxDelta, float t) {
    return V::MoveTowards(from, to, maxDelta.Magnitude() * t);
  }
};

template <>
struct ValueKind<bool> {
  static constexpr const char* kName = "Boolean";
};
template <>
struct ValueKind<std::string> {
  static constexpr const char* kName = "String";
};
template <>
struct ValueKind<BodyConstraints> {
  static constexpr const char* kName = "RigidbodyConstraints";
};

// Anything placed on a timeline's time axis.
class ITimelineNode {
 public:
  virtual ~ITimelineNode() = default;
  virtual float Time() const = 0;
};

template <class T>
class IKeyframe : public ITimelineNode {
 public:
  virtual T Evaluate(float time) const = 0;
};

template <class T>
struct Keyframe : IKeyframe<T> {
  float time = 0;
  T value{};

  Keyframe() = default;
  Keyframe(float time, T value) : time(time), value(std::move(value)) {}

  float Time() const override { return time; }
  const T& Value() const { return value; }
  // A keyframe holds its value whatever the time.
  T Evaluate(float) const override { return value; }

  static void VisitFields(auto& self, auto&& field) {
    field("time", self.time);
    field("value", self.value);
  }
};

template <class T>
struct Transition {
  T from{};
  T to{};
  bool useCurve = false;
  engine::AnimationCurve curve;

  Transition() = default;
  explicit Transition(T value) : from(std::move(value)) {}
  Transition(T from, T to) : from(std::move(from)), to(std::move(to)), curve(engine::AnimationCurve::Linear(0, 0, 1, 1)) {}

  const T& Value() const { return from; }
  // Without a curve a step at the middle; with one, the curve's progress between the two.
  T Evaluate(float t) const {
    if (!useCurve) return t < 0.5F ? from : to;
    return ValueKind<T>::TransitionLerp(from, to, curve.Evaluate(t));
  }

  static void VisitFields(auto& self, auto&& field) {
    field("from", self.from);
    field("to", self.to);
    field("useCurve", self.useCurve);
    field("curve", self.curve);
  }
};

// A transition between two keyframes, each with its own time.
template <class T>
struct KeyframeTransition : IKeyframe<T> {
  Keyframe<T> from;
  Keyframe<T> to;
  bool useCurve = false;
  engine::AnimationCurve curve;

  float Time() const override { return from.time; }
  T Evaluate(float time) const override {
    // Keys sharing one time give the end at once (t is infinite or NaN, never below 0.5).
    const float t = (time - from.time) / (to.time - from.time);
    if (!useCurve) return t < 0.5F ? from.value : to.value;
    return Lerp(curve.Evaluate(t)).value;
  }
  // The keyframe between the two keys: clamped time, the value lerped by kind.
  Keyframe<T> Lerp(float t) const {
    return Keyframe<T>(engine::Mathf::Lerp(from.time, to.time, t), ValueKind<T>::TransitionLerp(from.value, to.value, t));
  }

  static void VisitFields(auto& self, auto&& field) {
    field("from", self.from);
    field("to", self.to);
    field("useCurve", self.useCurve);
    field("curve", self.curve);
  }
};

template <class T>
class IKeyframeTimeline {
 public:
  virtual ~IKeyframeTimeline() = default;
  virtual bool Enabled() const = 0;
  virtual Keyframe<T> GetKeyFrame(float time) = 0;
};

// Keyed values over time; the transition kind adds transitions after its keyframes. The search
// moves forward from the last query and starts again from the first element on a rewind.
template <class T, bool WithTransitions>
class KeyframeTimelineOf : public IKeyframeTimeline<T> {
 public:
  bool enabled = false;
  T defaultValue{};
  engine::RecordList<Keyframe<T>> keyframes;
  struct None {};
  // Only the transition kind has transitions.
  [[no_unique_address]] std::conditional_t<WithTransitions, engine::RecordList<KeyframeTransition<T>>, None> transitions;

  KeyframeTimelineOf() = default;
  explicit KeyframeTimelineOf(T defaultValue) : defaultValue(std::move(defaultValue)) {}
  // A copy starts its own search.
  KeyframeTimelineOf(const KeyframeTimelineOf& o)
      : enabled(o.enabled), defaultValue(o.defaultValue), keyframes(o.keyframes), transitions(o.transitions) {}
  KeyframeTimelineOf& operator=(const KeyframeTimelineOf& o) {
    if (this != &o) {
      enabled = o.enabled;
      defaultValue = o.defaultValue;
      keyframes = o.keyframes;
      transitions = o.transitions;
      Reset();
    }
    return *this;
  }

  bool Enabled() const override { return enabled; }

  // The keyframes, then (for the transition kind) the transitions.
  std::vector<const IKeyframe<T>*> Keyframes() const {
    std::vector<const IKeyframe<T>*> all;
    all.reserve(keyframes.size());
    for (const auto& k : keyframes) all.push_back(&k);
    if constexpr (WithTransitions)
      for (const auto& k : transitions) all.push_back(&k);
    return all;
  }

  Keyframe<T> GetKeyFrame(float time) override {
    if (time < lastTime_) Reset();
    lastTime_ = time;
    if (!sortedValid_) BuildSorted();
    while (index_ + 1 < static_cast<int>(sorted_.size()) && sorted_[static_cast<size_t>(index_ + 1)]->Time() <= time)
      ++index_;
    if (index_ < 0) return Keyframe<T>(0, defaultValue);
    return Keyframe<T>(time, sorted_[static_cast<size_t>(index_)]->Evaluate(time));
  }

  void Reset() {
    lastTime_ = 0;
    index_ = -1;
    sortedValid_ = false;
  }

  static void VisitFields(auto& self, auto&& field) {
    field("enabled", self.enabled);
    field("defaultValue", self.defaultValue);
    field("keyframes", self.keyframes);
    if constexpr (WithTransitions) field("transitions", self.transitions);
  }

 private:
  // Rebuilt after every reset (a looping cut scene rewinds once a lap), into the storage of the
  // last one; stored keys are usually in time order already, which needs no sort.
  void BuildSorted() {
    sorted_.clear();
    for (const auto& k : keyframes) sorted_.push_back(&k);
    if constexpr (WithTransitions)
      for (const auto& k : transitions) sorted_.push_back(&k);
    auto byTime = [](const IKeyframe<T>* a, const IKeyframe<T>* b) { return a->Time() < b->Time(); };
    if (!std::is_sorted(sorted_.begin(), sorted_.end(), byTime)) std::stable_sort(sorted_.begin(), sorted_.end(), byTime);
    sortedValid_ = true;
  }

  float lastTime_ = 0;
  int index_ = -1;
  bool sortedValid_ = false;
  std::vector<const IKeyframe<T>*> sorted_;
};

using IntKeyframe = Keyframe<int32_t>;
using FloatKeyframe = Keyframe<float>;
using Vector3Keyframe = Keyframe<engine::Vector3>;
using BoolKeyframe = Keyframe<bool>;
using StringKeyframe = Keyframe<std::string>;
using BodyConstraintsKeyframe = Keyframe<BodyConstraints>;
using IntTransition = Transition<int32_t>;
using FloatTransition = Transition<float>;
using Vector3Transition = Transition<engine::Vector3>;
using IntKeyframeTransition = KeyframeTransition<int32_t>;
using FloatKeyframeTransition = KeyframeTransition<float>;
using Vector3KeyframeTransition = KeyframeTransition<engine::Vector3>;
using IntKeyframeTimeline = KeyframeTimelineOf<int32_t, false>;
using FloatKeyframeTimeline = KeyframeTimelineOf<float, false>;
using Vector3KeyframeTimeline = KeyframeTimelineOf<engine::Vector3, false>;
using BoolKeyframeTimeline = KeyframeTimelineOf<bool, false>;
using StringKeyframeTimeline = KeyframeTimelineOf<std::string, false>;
using BodyConstraintsKeyframeTimeline = KeyframeTimelineOf<BodyConstraints, false>;
using IntKeyframeTransitionTimeline = KeyframeTimelineOf<int32_t, true>;
using FloatKeyframeTransitionTimeline = KeyframeTimelineOf<float, true>;
using Vector3KeyframeTransitionTimeline = KeyframeTimelineOf<engine::Vector3, true>;

// Keyed position, rotation (Euler degrees) and scale.
class TransformTimeline : public ITimeline, public engine::RecordField<TransformTimeline> {
 public:
  Vector3KeyframeTransitionTimeline position{engine::Vector3(0, 0, 0)};
  Vector3KeyframeTransitionTimeline rotation{engine::Vector3(0, 0, 0)};
  Vector3KeyframeTransitionTimeline scale{engine::Vector3(1, 1, 1)};

  bool Enabled() const override { return true; }
  void Reset() override {}
  void GetEvents(float time, CutSceneEvents& events) override;

  static void VisitFields(auto& self, auto&& field) {
    field("position", self.position);
    field("rotation", self.rotation);
    field("scale", self.scale);
  }
};

// Keyed camera parameters; there is no zoom-speed timeline.
class CameraTimeline : public ITimeline, public engine::RecordField<CameraTimeline> {
 public:
  FloatKeyframeTransitionTimeline fieldOfView{60.0F};
  StringKeyframeTimeline positionTarget;
  Vector3KeyframeTransitionTimeline lookAt{engine::Vector3(0, 0, 0)};
  StringKeyframeTimeline lookAtTarget;
  FloatKeyframeTransitionTimeline moveSpeed{1.0F};
  FloatKeyframeTransitionTimeline rotateSpeed{1.0F};
  BodyConstraintsKeyframeTimeline constraints;

  bool Enabled() const override { return true; }
  void Reset() override {}
  void GetEvents(float time, CutSceneEvents& events) override;

  static void VisitFields(auto& self, auto&& field) {
    field("fieldOfView", self.fieldOfView);
    field("positionTarget", self.positionTarget);
    field("lookAt", self.lookAt);
    field("lookAtTarget", self.lookAtTarget);
    field("moveSpeed", self.moveSpeed);
    field("rotateSpeed", self.rotateSpeed);
    field("constraints", self.constraints);
  }
};

}  // namespace sequencer
