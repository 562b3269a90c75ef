#pragma once
// Keyframe channels of the kit's animations: keys as frame numbers with values, looked up at a
// frame (stepped), at a time snapped to frames, or at a time interpolated between keys. Keys are
// expected in ascending frame order; nothing sorts them. Every lookup is a linear scan from the
// first key over a plain int array, the frames kept apart from the values for that.
//
// Bounds the data cannot break: a frame count of 0 or less never divides or wraps (loop lookups
// take the frame as it is, time lookups give the default), and a time that is not a number
// samples frame 0.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Corvel {

template <class T>
struct KeyFrame {
  int frame = 0;
  T value{};
};

template <class T>
using InterpFunc = T (*)(const T& a, const T& b, float t);

class AnimationChannelBase {
 public:
  int KeyFrameCount() const { return static_cast<int>(keyFrames.size()); }

  static int GetPrecedingKeyFrameIndex(std::span<const int> keyFrames, int frame, int totalFrameCount,
                                       engine::WrapMode wrapMode);
  int GetPrecedingKeyFrameIndex(int frame, int totalFrameCount, engine::WrapMode wrapMode) const {
    return GetPrecedingKeyFrameIndex(keyFrames, frame, totalFrameCount, wrapMode);
  }

  template <class T>
  static std::pair<std::vector<int>, std::vector<T>> SplitKeyFrames(std::span<const KeyFrame<T>> keys);

  // On unsplit keys: clamp-forever clamps the frame to the count, loop wraps it; a frame before
  // the first key gives the default.
  template <class T>
  static T GetValueAtFrame(std::span<const KeyFrame<T>> keys, int frame, int frameCount, engine::WrapMode wrapMode,
                           const T& defaultValue);
  // Time lookups always wrap at the frame count, whatever the wrap mode.
  template <class T>
  static T GetSnappedValueAtTime(std::span<const int> keyFrames, std::span<const T> keyValues, float time,
                                 int frameCount, float frameRate, const T& defaultValue);
  template <class T, class Interp>
  static T GetInterpedValueAtTime(std::span<const int> keyFrames, std::span<const T> keyValues, float time,
                                  int frameCount, float frameRate, const T& defaultValue, Interp interp);

  static float FloatLerp(float a, float b, float t) { return b * t + (1 - t) * a; }
  static engine::Vector3 Vector3Lerp(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return engine::Vector3::Lerp(a, b, t);
  }

  std::vector<int> keyFrames;

 protected:
  // The fractional frame of a time, wrapped at the frame count; none without frames.
  static std::optional<float> WrappedFrame(float time, int frameCount, float frameRate);
  // The last key at or before the whole frame, 0 when none is.
  static std::size_t LastKeyAtOrBefore(std::span<const int> keyFrames, int frame) {
    std::size_t index = 0;
    for (std::size_t i = 0; i < keyFrames.size(); ++i) {
      if (keyFrames[i] > frame) break;
      index = i;
    }
    return index;
  }
};

// A channel of one value kind: frames and values split into parallel arrays.
template <class T, InterpFunc<T> Interp>
class AnimationChannelOf : public AnimationChannelBase {
 public:
  AnimationChannelOf() = default;
  explicit AnimationChannelOf(std::span<const KeyFrame<T>> keys) {
    auto [frames, values] = SplitKeyFrames<T>(keys);
    keyFrames = std::move(frames);
    keyValues = std::move(values);
  }

  // A frame before the first key gives the first key's value; only no keys give the default.
  // Only loop wrapping applies.
  T GetValueAtFrame(int frame, int totalFrameCount, engine::WrapMode wrapMode, const T& defaultValue) const {
    const auto index = static_cast<std::size_t>(GetPrecedingKeyFrameIndex(frame, totalFrameCount, wrapMode));
    return index < keyValues.size() ? keyValues[index] : defaultValue;
  }
  T GetSnappedValueAtTime(float time, int frameCount, float frameRate, const T& defaultValue) const {
    return AnimationChannelBase::GetSnappedValueAtTime<T>(keyFrames, keyValues, time, frameCount, frameRate,
                                                          defaultValue);
  }
  T GetInterpedValueAtTime(float time, int frameCount, float frameRate, const T& defaultValue) const {
    return AnimationChannelBase::GetInterpedValueAtTime<T>(keyFrames, keyValues, time, frameCount, frameRate,
                                                           defaultValue, Interp);
  }

  std::vector<T> keyValues;
};

namespace detail {
inline float ClampedFloatLerp(const float& a, const float& b, float t) {
  t = t < 0 ? 0.0F : (t > 1 ? 1.0F : t);
  return a + (b - a) * t;
}
inline int NoIntInterp(const int& a, const int&, float) { return a; }
inline engine::Vector3 ClampedVectorLerp(const engine::Vector3& a, const engine::Vector3& b, float t) {
  return engine::Vector3::Lerp(a, b, t);
}
inline engine::Quaternion QuaternionNlerp(const engine::Quaternion& a, const engine::Quaternion& b, float t) {
  return engine::Quaternion::Lerp(a, b, t);
}
}  // namespace detail

class AnimationChannelFloat : public AnimationChannelOf<float, detail::ClampedFloatLerp> {
 public:
  using AnimationChannelOf::AnimationChannelOf;
};

// Stepped lookups only.
class AnimationChannelInt : public AnimationChannelOf<int, detail::NoIntInterp> {
 public:
  using AnimationChannelOf::AnimationChannelOf;
  int GetSnappedValueAtTime(float, int, float, const int&) const = delete;
  int GetInterpedValueAtTime(float, int, float, const int&) const = delete;
};

class AnimationChannelVector3 : public AnimationChannelOf<engine::Vector3, detail::ClampedVectorLerp> {
 public:
  using AnimationChannelOf::AnimationChannelOf;
  using AnimationChannelOf::GetValueAtFrame;
  engine::Vector3 GetValueAtFrame(int frame, int totalFrameCount, engine::WrapMode wrapMode) const {
    return GetValueAtFrame(frame, totalFrameCount, wrapMode, engine::Vector3::zero);
  }
  // Three floats per key; none when an array is absent or the values are too few.
  static std::optional<AnimationChannelVector3> CreateFrom(const std::vector<int>* indices,
                                                           const std::vector<float>* values);
};

// Interpolated with the engine's normalised linear interpolation, not spherically.
class AnimationChannelQuaternion : public AnimationChannelOf<engine::Quaternion, detail::QuaternionNlerp> {
 public:
  using AnimationChannelOf::AnimationChannelOf;
  using AnimationChannelOf::GetValueAtFrame;
  engine::Quaternion GetValueAtFrame(int frame, int totalFrameCount, engine::WrapMode wrapMode) const {
    return GetValueAtFrame(frame, totalFrameCount, wrapMode, engine::Quaternion::identity);
  }
  // Six floats per key, a look direction and an up direction, made into the look rotation; none
  // when an array is absent or the values are too few.
  static std::optional<AnimationChannelQuaternion> CreateFrom(const std::vector<int>* indices,
                                                              const std::vector<float>* values);
};

// A channel that keeps its keys unsplit.
template <class T>
class AnimationChannel {
 public:
  AnimationChannel() = default;
  explicit AnimationChannel(std::vector<KeyFrame<T>> keys) : keyFrames(std::move(keys)) {}

  T GetValueAtFrame(int frame, int frameCount, engine::WrapMode wrapMode, const T& defaultValue) const {
    return AnimationChannelBase::GetValueAtFrame<T>(keyFrames, frame, frameCount, wrapMode, defaultValue);
  }

  std::vector<KeyFrame<T>> keyFrames;
};

// --- templates ---------------------------------------------------------------------------------

template <class T>
std::pair<std::vector<int>, std::vector<T>> AnimationChannelBase::SplitKeyFrames(std::span<const KeyFrame<T>> keys) {
  std::pair<std::vector<int>, std::vector<T>> split;
  split.first.reserve(keys.size());
  split.second.reserve(keys.size());
  for (const KeyFrame<T>& key : keys) {
    split.first.push_back(key.frame);
    split.second.push_back(key.value);
  }
  return split;
}

template <class T>
T AnimationChannelBase::GetValueAtFrame(std::span<const KeyFrame<T>> keys, int frame, int frameCount,
                                        engine::WrapMode wrapMode, const T& defaultValue) {
  if (wrapMode == engine::WrapMode::ClampForever)
    frame = frame < frameCount ? frame : frameCount;
  else if (wrapMode == engine::WrapMode::Loop && frameCount > 0)
    frame %= frameCount;
  const T* value = &defaultValue;
  for (const KeyFrame<T>& key : keys) {
    if (key.frame > frame) break;
    value = &key.value;
  }
  return *value;
}

template <class T>
T AnimationChannelBase::GetSnappedValueAtTime(std::span<const int> keyFrames, std::span<const T> keyValues, float time,
                                              int frameCount, float frameRate, const T& defaultValue) {
  const std::optional<float> x = WrappedFrame(time, frameCount, frameRate);
  const std::size_t n = std::min(keyFrames.size(), keyValues.size());
  if (!x || n == 0) return defaultValue;
  const int f = static_cast<int>(std::floor(*x));
  if (n == 1) return f >= keyFrames[0] ? keyValues[0] : defaultValue;
  return keyValues[LastKeyAtOrBefore(keyFrames.first(n), f)];
}

template <class T, class Interp>
T AnimationChannelBase::GetInterpedValueAtTime(std::span<const int> keyFrames, std::span<const T> keyValues,
                                               float time, int frameCount, float frameRate, const T& defaultValue,
                                               Interp interp) {
  const std::optional<float> wrapped = WrappedFrame(time, frameCount, frameRate);
  const std::size_t n = std::min(keyFrames.size(), keyValues.size());
  if (!wrapped || n == 0) return defaultValue;
  const float x = *wrapped;
  const int f = static_cast<int>(std::floor(x));
  if (n == 1) {
    const int k = keyFrames[0];
    if (f >= k) return keyValues[0];
    // A ramp from the default at frame 0 up to the key.
    return interp(defaultValue, keyValues[0], k > 0 ? x / static_cast<float>(k) : 0.0F);
  }
  const std::size_t c = LastKeyAtOrBefore(keyFrames.first(n), f);
  const std::size_t h = (c + 1) % n;
  if (h < c) return keyValues[c];  // the last key holds to the end
  // Keys sharing a frame never make a span below one frame.
  const float span = std::max(static_cast<float>(keyFrames[h]) - static_cast<float>(keyFrames[c]), 1.0F);
  return interp(keyValues[c], keyValues[h], (x - static_cast<float>(keyFrames[c])) / span);
}

}  // namespace Corvel
