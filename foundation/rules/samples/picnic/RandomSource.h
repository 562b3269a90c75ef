#pragma once
#include <functional>

namespace RuleBaseSystem::Samples::Picnic {

// A uniform draw in [0, 1). The randomised picnic rules take one so that tests can script them.
using RandomSource = std::function<double()>;

// A pseudo-random source of its own, seeded from the clock.
RandomSource NewClockSeededSource();

}  // namespace RuleBaseSystem::Samples::Picnic
