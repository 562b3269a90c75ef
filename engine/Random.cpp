#include "engine/Random.h"

#include "engine/World.h"
#include "engine/math/Mathf.h"

namespace engine {

constexpr Random::State Random::Seeded(int32_t seed) {
  State s{};
  s.x = static_cast<uint32_t>(seed);
  s.y = s.x * 1812433253u + 1u;
  s.z = s.y * 1812433253u + 1u;
  s.w = s.z * 1812433253u + 1u;
  return s;
}

namespace {
constexpr int32_t kDefaultSeed = 0x2545F491;
}  // namespace

// Seeded before any code runs, so a draw needs no first-use check.
constinit Random::State Random::state_ = Random::Seeded(kDefaultSeed);

namespace {
const ResetHookRegistration kReseed([] { Random::InitState(kDefaultSeed); });
}  // namespace

void Random::InitState(int32_t seed) { state_ = Seeded(seed); }

Vector2 Random::InsideUnitCircle() {
  // The square root of a uniform draw spreads the points evenly over the area, not the radius.
  const float radius = Mathf::Sqrt(Value());
  const float angle = Value() * 2.0F * Mathf::PI;
  return Vector2(radius * Mathf::Cos(angle), radius * Mathf::Sin(angle));
}

}  // namespace engine
