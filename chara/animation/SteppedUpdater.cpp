#include "chara/animation/SteppedUpdater.h"

#include <algorithm>
#include <cmath>

namespace Corvel {

void SteppedUpdater::Update(const UpdateFunction& inSteppedUpdater, float inFrameTime, float inStepInterval) {
  if (!(inStepInterval > 0) || !std::isfinite(inFrameTime)) return;
  const double step = inStepInterval;
  const double budget = static_cast<double>(leftOverTime) + std::max(0.0F, inFrameTime);
  // A frame of exactly four intervals divides to 3.9999...; the slack keeps it at four steps.
  const auto steps = static_cast<long long>(std::floor(budget / step + 1e-4));
  for (long long i = 0; i < steps; ++i)
    if (inSteppedUpdater) inSteppedUpdater(inStepInterval);
  leftOverTime = static_cast<float>(std::max(0.0, budget - static_cast<double>(steps) * step));
}

}  // namespace Corvel
