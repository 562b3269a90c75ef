#pragma once
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

// One key of a curve: a time, a value and the slopes on either side. An infinite tangent
// holds the value of the key before it until the next key (a step).
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;

  Keyframe() = default;
  Keyframe(float time, float value) : time(time), value(value) {}
  Keyframe(float time, float value, float inTangent, float outTangent)
      : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
};

// What a curve does outside its keys. Once and Clamp are the same value.
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// A curve through keys sorted by time, evaluated as cubic Hermite segments. Before the first
// key and after the last one the wrap modes apply: clamped to the end key's value, or the
// time looped or ping-ponged over the keys' span. No key gives 0, one key its value.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  float Evaluate(float time) const;

  const std::vector<Keyframe>& Keys() const { return keys_; }
  void SetKeys(std::vector<Keyframe> keys);
  int Length() const { return static_cast<int>(keys_.size()); }
  const Keyframe& operator[](int index) const { return keys_.at(static_cast<size_t>(index)); }
  // Inserts in time order; -1 when a key already sits at that time.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  // Replaces the key and re-sorts; returns its new index (-1 for a bad index).
  int MoveKey(int index, const Keyframe& key);
  void RemoveKey(int index);

  WrapMode PreWrapMode() const { return preWrapMode_; }
  void SetPreWrapMode(WrapMode mode) { preWrapMode_ = mode; }
  WrapMode PostWrapMode() const { return postWrapMode_; }
  void SetPostWrapMode(WrapMode mode) { postWrapMode_ = mode; }

 private:
  float EvaluateInside(float time) const;

  std::vector<Keyframe> keys_;
  WrapMode preWrapMode_ = WrapMode::ClampForever;
  WrapMode postWrapMode_ = WrapMode::ClampForever;
};

// JSON: {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}, ...],
//        "preWrapMode": 8, "postWrapMode": 8}; a key may also be [time, value, in, out].
void from_json(const nlohmann::json& j, Keyframe& k);
void to_json(nlohmann::json& j, const Keyframe& k);
void from_json(const nlohmann::json& j, AnimationCurve& c);
void to_json(nlohmann::json& j, const AnimationCurve& c);

}  // namespace engine
