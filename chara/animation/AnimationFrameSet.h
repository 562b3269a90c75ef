#pragma once
// A piecewise-linear float curve over seconds (the weight curve of a morph target). It always
// holds at least two pairs: fewer given become two pairs of one value.
#include <vector>

namespace Corvel {

class AnimationFrameSet {
 public:
  static constexpr int MinimimFrameCount = 2;

  struct FrameValuePair {
    float frameTime = 0;  // seconds
    float frameValue = 0;
    // 1 / (the next pair's time - this one's); 1 for the last pair. 0 where the next pair shares
    // this one's time (or comes earlier), which the lookup never uses.
    float inverseFrameInterval = 1;

    FrameValuePair() = default;
    FrameValuePair(float time, float value) : frameTime(time), frameValue(value) {}
  };

  AnimationFrameSet() { SetFrameValues({}); }
  explicit AnimationFrameSet(std::vector<FrameValuePair> pairs) { SetFrameValues(std::move(pairs)); }

  void SetFrameValues(std::vector<FrameValuePair> pairs);
  // The first value up to the first pair's time, the last from the last pair's time on, linear
  // between. Where two pairs share a time the later one's value applies from it.
  float GetValueAt(float time) const;

  std::vector<FrameValuePair> frameValues;
};

}  // namespace Corvel
