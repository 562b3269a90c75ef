#pragma once
// Runs a step function in fixed intervals over the frame times it is given, carrying what the
// steps did not cover into the next frame, so that the steps add up to the time given.
#include <functional>

namespace Corvel {

class SteppedUpdater {
 public:
  using UpdateFunction = std::function<void(float inStepTime)>;

  // floor((carry + frame time) / interval) steps; the remainder is carried.
  void Update(const UpdateFunction& inSteppedUpdater, float inFrameTime, float inStepInterval);

  float leftOverTime = 0;
};

}  // namespace Corvel
