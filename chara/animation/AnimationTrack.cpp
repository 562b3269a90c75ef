#include "chara/animation/AnimationTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace Corvel {

float AnimationTrack::WrapTime(float time, float length) {
  if (!(length > 0)) return 0;
  if (!(time > length)) return time;
  // The remainder of repeated subtraction, in one step: a whole number of lengths is the length.
  const float wrapped = std::fmod(time, length);
  if (std::isnan(wrapped)) return length;
  return wrapped > 0 ? wrapped : length;
}

void AnimationTrack::Update(const AnimationBase* animation) {
  if (!animation) return;
  if (synchedAnimation && isSynching) {
    currentTime = synchedAnimation->Time();
    if (isLooping) currentTime = WrapTime(currentTime, synchedAnimation->Length());
    return;
  }
  currentTime += engine::Time::DeltaTime();
  if (isLooping)
    currentTime = WrapTime(currentTime, animation->length);
  else
    currentTime = std::min(currentTime, animation->length);
}

}  // namespace Corvel
