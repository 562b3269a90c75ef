/*
 * Builds, edits, evaluates and serializes keyframe curves. Evaluation first maps an out-of-range
 * time into the keys' span if the wrap mode asks for it, then finds the two neighbouring keys by
 * binary search and blends them. That search needs the keys in time order, so the setter sorts
 * them and each insertion looks for its place. JSON reading goes through the same setter, so keys
 * in a document may come in any order.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/JsonNumbers.h"

namespace engine {
namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Flooring, unlike truncation, also brings negative times into the span: t = -0.5 with length 2
// gives -0.5 + 2 = 1.5. The length must not be zero.
float Repeat(float t, float length) { return t - std::floor(t / length) * length; }

float PingPong(float t, float length) {
  t = Repeat(t, length * 2);
  // The folded time rises to length and falls back: with length 2, t = 3 stays 3 in the doubled
  // span and gives 2 - |3 - 2| = 1.
  return length - std::fabs(t - length);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Equal times would make the slope below divide by zero.
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({Keyframe(timeStart, valueStart, 0, slope), Keyframe(timeEnd, valueEnd, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  return AnimationCurve({Keyframe(timeStart, valueStart, 0, 0), Keyframe(timeEnd, valueEnd, 0, 0)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve({Keyframe(timeStart, value, 0, 0), Keyframe(timeEnd, value, 0, 0)});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  // Stable, so keys sharing a time keep their given order; none is dropped here, unlike in AddKey.
  std::stable_sort(keys.begin(), keys.end(), ByTime);
  keys_ = std::move(keys);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  for (const Keyframe& k : keys_)
    if (k.time == key.time) return -1;
  auto it = std::upper_bound(keys_.begin(), keys_.end(), key, ByTime);
  it = keys_.insert(it, key);
  return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= Length()) return -1;
  // Erased before the search, so the new index no longer counts the old key: with times 0, 1, 2,
  // moving key 0 to 1.5 returns 1.
  keys_.erase(keys_.begin() + index);
  auto it = std::upper_bound(keys_.begin(), keys_.end(), key, ByTime);
  it = keys_.insert(it, key);
  return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= Length()) return;
  keys_.erase(keys_.begin() + index);
}

float AnimationCurve::EvaluateInside(float time) const {
  // Finds the first key strictly later than time, so a time exactly on a key starts the segment
  // leaving that key.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  const Keyframe& k0 = *(next - 1);
  const Keyframe& k1 = *next;
  float dt = k1.time - k0.time;
  if (dt <= 0) return k1.value;
  // Tested before the blend, where an infinite tangent times a zero weight would give NaN.
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  float t = (time - k0.time) / dt;
  float t2 = t * t;
  float t3 = t2 * t;
  // Tangents are slopes per unit of time while t runs from 0 to 1, hence the scaling by dt. Keys
  // (0, 0) and (2, 4) with slopes 2 give m0 = m1 = 4, and time 1 yields 0.5 + 2 - 0.5 = 2.
  float m0 = k0.outTangent * dt;
  float m1 = k1.inTangent * dt;
  return (2 * t3 - 3 * t2 + 1) * k0.value + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * k1.value +
         (t3 - t2) * m1;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (keys_.size() == 1) return keys_.front().value;
  float start = keys_.front().time;
  float end = keys_.back().time;
  float length = end - start;
  // A zero length, when all keys share one time, must not reach Repeat, which divides by it.
  if (length > 0 && (time < start || time > end)) {
    WrapMode mode = time < start ? preWrapMode_ : postWrapMode_;
    // For keys from 1 to 3, time 3.5 becomes 1.5 and time 0.5 becomes 2.5. Modes other than Loop
    // and PingPong leave time outside, and EvaluateInside then returns the end key's value.
    if (mode == WrapMode::Loop) time = start + Repeat(time - start, length);
    else if (mode == WrapMode::PingPong) time = start + PingPong(time - start, length);
  }
  return EvaluateInside(time);
}

void from_json(const nlohmann::json& j, Keyframe& k) {
  if (j.is_array()) {
    if (j.size() < 2 || j.size() > 4) throw nlohmann::json::type_error::create(302, "a key is [time, value, in, out]", &j);
    k = Keyframe(j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : 0,
                 j.size() > 3 ? j[3].get<float>() : 0);
    return;
  }
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a key must be an object or an array", &j);
  k = Keyframe(j.value("time", 0.0F), j.value("value", 0.0F), j.value("inTangent", 0.0F), j.value("outTangent", 0.0F));
}

void to_json(nlohmann::json& j, const Keyframe& k) {
  j = {{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}};
}

void from_json(const nlohmann::json& j, AnimationCurve& c) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a curve must be an object", &j);
  // Filled apart from c, so a throw midway leaves c untouched, and an absent member takes its
  // default rather than c's earlier value.
  AnimationCurve read;
  if (j.contains("keys")) read.SetKeys(j["keys"].get<std::vector<Keyframe>>());
  if (j.contains("preWrapMode")) read.SetPreWrapMode(static_cast<WrapMode>(JsonInteger<int>(j["preWrapMode"])));
  if (j.contains("postWrapMode")) read.SetPostWrapMode(static_cast<WrapMode>(JsonInteger<int>(j["postWrapMode"])));
  c = std::move(read);
}

void to_json(nlohmann::json& j, const AnimationCurve& c) {
  j = {{"keys", c.Keys()},
       {"preWrapMode", static_cast<int>(c.PreWrapMode())},
       {"postWrapMode", static_cast<int>(c.PostWrapMode())}};
}

}  // namespace engine
