#include "chara/animation/AnimationFrameSet.h"

#include <cmath>

namespace Corvel {

void AnimationFrameSet::SetFrameValues(std::vector<FrameValuePair> pairs) {
  if (pairs.size() < static_cast<size_t>(MinimimFrameCount)) {
    const float value = pairs.empty() ? 0.0F : pairs.front().frameValue;
    pairs = {FrameValuePair(0, value), FrameValuePair(1, value)};
  }
  for (size_t i = 0; i + 1 < pairs.size(); ++i) {
    const float interval = pairs[i + 1].frameTime - pairs[i].frameTime;
    const float inverse = 1.0F / interval;
    pairs[i].inverseFrameInterval = interval > 0 && std::isfinite(inverse) ? inverse : 0.0F;
  }
  pairs.back().inverseFrameInterval = 1;
  frameValues = std::move(pairs);
}

float AnimationFrameSet::GetValueAt(float time) const {
  if (frameValues.empty()) return 0;
  const FrameValuePair& first = frameValues.front();
  const FrameValuePair& last = frameValues.back();
  if (time <= first.frameTime) return first.frameValue;
  if (time >= last.frameTime) return last.frameValue;
  for (size_t i = 0; i + 1 < frameValues.size(); ++i) {
    const FrameValuePair& next = frameValues[i + 1];
    if (next.frameTime <= time) continue;
    // Here this pair's time is at or before the time and the next one's after it, so the
    // interval is positive; divided when it was too small for its inverse.
    const FrameValuePair& pair = frameValues[i];
    const float t = pair.inverseFrameInterval > 0 ? (time - pair.frameTime) * pair.inverseFrameInterval
                                                  : (time - pair.frameTime) / (next.frameTime - pair.frameTime);
    return (1 - t) * pair.frameValue + t * next.frameValue;
  }
  // Times out of order (or not numbers) in the data: the last value.
  return last.frameValue;
}

}  // namespace Corvel
