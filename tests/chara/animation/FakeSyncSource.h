/*
 * Stands in for an animation's clock with plain fields, so a test can place time and length
 * exactly, while speed and wrap mode stay fixed.
 */
#pragma once
#include <string>

#include "chara/animation/IAnimationSyncSource.h"

namespace Corvel::testing {

// A skin layer's clock that the test sets by hand.
class FakeSyncSource : public IAnimationSyncSource {
 public:
  std::string Name() const override { return "body"; }
  bool Enabled() const override { return true; }
  float Time() const override { return time; }
  void SetTime(float value) override { time = value; }
  // Guards the division: a length of 0 reads as 0. With length 10, time 5 gives 0.5.
  float NormalizedTime() const override { return length > 0 ? time / length : 0; }
  void SetNormalizedTime(float value) override { time = value * length; }
  float Length() const override { return length; }
  float Speed() const override { return 1; }
  void SetSpeed(float) override {}
  engine::WrapMode WrapMode() const override { return engine::WrapMode::Once; }
  void SetWrapMode(engine::WrapMode) override {}

  float time = 0;
  float length = 10;
};

}  // namespace Corvel::testing
