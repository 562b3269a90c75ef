#include "foundation/utility/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/Random.h"

namespace Utility {
namespace {

// The conversion the platform's float-to-int cast performs: toward zero, and the integer
// "indefinite" value for NaN and anything out of range instead of undefined behaviour.
int32_t TruncateToInt(float value) {
  if (!(value > -2147483904.0f && value < 2147483648.0f)) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// The engine's approximate equality, here against zero: only magnitudes below eight times the
// smallest positive float count as zero.
bool ApproximatelyZero(float value) {
  const float magnitude = std::fabs(value);
  return magnitude < std::max(0.000001f * magnitude, std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace

void Random::SetSeed(int32_t seed) { init_xor128(static_cast<uint64_t>(static_cast<int64_t>(seed))); }

void Random::init_xor128(uint64_t s) {
  for (uint64_t i = 0; i < 4; ++i) {
    s = 1812433253u * (s ^ (s >> 30)) + i;
    xyzw_[i] = s;
  }
}

uint64_t Random::xor128() {
  uint64_t t = xyzw_[0];
  xyzw_[0] = xyzw_[1];
  xyzw_[1] = xyzw_[2];
  xyzw_[2] = xyzw_[3];
  t ^= t << 11;
  const uint64_t w = xyzw_[3];
  xyzw_[3] = w ^ (w >> 19) ^ t ^ (t >> 8);
  return xyzw_[3];
}

float Random::Value() {
  static_assert(5.421010862427522e-20 == 0x1p-64);
  return static_cast<float>(static_cast<double>(xor128()) * 5.421010862427522e-20);
}

float Random::Range(float min, float max) {
  const float v = Value();
  return min + (max - min) * v;
}

int32_t Random::Range(int32_t min, int32_t max) {
  const auto span = static_cast<int32_t>(static_cast<uint32_t>(max) - static_cast<uint32_t>(min));
  const float v = Value();
  const int32_t offset = TruncateToInt(static_cast<float>(span) * v);
  return static_cast<int32_t>(static_cast<uint32_t>(min) + static_cast<uint32_t>(offset));
}

namespace {

// The draw over `count` rates, `rate(i)` each: the weights' rates are worked out where they are
// read, exactly as a list of them would hold them, so that no list is made.
template <class Rate>
int32_t PickByRates(int32_t count, Rate rate) {
  double total = 0.0;
  for (int32_t i = 0; i < count; ++i) total += rate(i);
  if (ApproximatelyZero(static_cast<float>(total))) return engine::Random::Range(0, count);

  float r = engine::Random::Value();
  for (int32_t i = 0; i < count; ++i) {
    const float here = rate(i);
    if (r <= here) return i;
    r -= here;
  }
  // Rounding left the draw above every rate: the last index that could have been chosen.
  for (int32_t i = count - 1; i >= 0; --i) {
    if (rate(i) > 0.0f) return i;
  }
  return count - 1;
}

}  // namespace

int32_t Random::PickUp(const std::vector<int32_t>& weights) { return PickUp(std::span<const int32_t>(weights)); }

int32_t Random::PickUp(std::span<const int32_t> weights) {
  if (weights.empty()) throw std::invalid_argument("Random::PickUp needs at least one weight");
  // Summed wide so that large weights cannot wrap into a meaningless total.
  int64_t sum = 0;
  for (int32_t weight : weights) sum += weight;
  if (sum == 0) return engine::Random::Range(0, static_cast<int32_t>(weights.size()));
  const float total = static_cast<float>(sum);
  return PickByRates(static_cast<int32_t>(weights.size()),
                     [&](int32_t i) { return static_cast<float>(weights[static_cast<size_t>(i)]) / total; });
}

int32_t Random::PickUp(const std::vector<float>& rates) {
  if (rates.empty()) throw std::invalid_argument("Random::PickUp needs at least one rate");
  return PickByRates(static_cast<int32_t>(rates.size()), [&](int32_t i) { return rates[static_cast<size_t>(i)]; });
}

}  // namespace Utility
