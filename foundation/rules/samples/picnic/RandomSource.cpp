#include "foundation/rules/samples/picnic/RandomSource.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <random>

namespace RuleBaseSystem::Samples::Picnic {

RandomSource NewClockSeededSource() {
  // Rules made within one clock tick still get different seeds.
  static std::atomic<uint64_t> created{0};
  const auto ticks = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::seed_seq seed{static_cast<uint32_t>(ticks), static_cast<uint32_t>(ticks >> 32),
                     static_cast<uint32_t>(created.fetch_add(1))};
  auto engine = std::make_shared<std::mt19937_64>(seed);
  // 53 random bits scaled into [0, 1): never 1.
  return [engine] { return static_cast<double>((*engine)() >> 11) * 0x1p-53; };
}

}  // namespace RuleBaseSystem::Samples::Picnic
