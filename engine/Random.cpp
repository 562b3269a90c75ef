#include "engine/Random.h"

#include "engine/World.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

struct State {
  uint32_t x, y, z, w;
};

State Seeded(int32_t seed) {
  State s{};
  s.x = static_cast<uint32_t>(seed);
  s.y = s.x * 1812433253u + 1u;
  s.z = s.y * 1812433253u + 1u;
  s.w = s.z * 1812433253u + 1u;
  return s;
}

State& Current() {
  static State state = Seeded(0x2545F491);
  static ResetHookRegistration reset([] { state = Seeded(0x2545F491); });
  return state;
}

}  // namespace

void Random::InitState(int32_t seed) { Current() = Seeded(seed); }

uint32_t Random::NextUInt() {
  State& s = Current();
  uint32_t t = s.x ^ (s.x << 11);
  s.x = s.y;
  s.y = s.z;
  s.z = s.w;
  s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
  return s.w;
}

float Random::Value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int32_t>(minInclusive + static_cast<int64_t>(NextUInt() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  float t = Value();
  return minInclusive + (maxInclusive - minInclusive) * t;
}

Vector2 Random::InsideUnitCircle() {
  // The square root of a uniform draw spreads the points evenly over the area, not the radius.
  const float radius = Mathf::Sqrt(Value());
  const float angle = Value() * 2.0F * Mathf::PI;
  return Vector2(radius * Mathf::Cos(angle), radius * Mathf::Sin(angle));
}

}  // namespace engine
