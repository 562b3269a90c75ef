#pragma once
// Gusting wind: a force of fixed magnitude whose direction swings about the volume's forward
// axis, in a pattern that repeats across the volume's X-Z plane and in time. It has no bounds.
#include "chara/dynamics/ForceProvider.h"

namespace Corvel {

class WindVolume : public ForceProvider {
 public:
  static constexpr const char* kTypeName = "Corvel.WindVolume";
  static constexpr float PI2 = 6.2831855F;

  float weight = 0;
  float strength = 100;
  float amplitude = 1;
  float period = 1.5F;
  // Seconds per turn of the swing; the sign sets the direction, 0.001 or less in magnitude stops it.
  float spinPeriod = 1.5F;
  float peakDistance = 0.2F;

  float positionalMultiplier = 0;
  float currentTime = 0;
  float timeFactor = 0;
  float spinTime = 0;
  engine::Vector3 offsetVector;

  engine::Vector3 GetForceOnBone(const SpringBone& springBone) const override;
  float GetPositionalFactor(float x, float y) const;
  // currentValue + deltaValue wrapped into one period of |period|; unwrapped when the period is 0.
  static float AddPeriodically(float currentValue, float deltaValue, float period);
  // Advances the wind's clock by one frame of dt seconds.
  void Advance(float dt);

  static void DescribeFields(auto& f) {
    f.Field("weight", &WindVolume::weight);
    f.Field("strength", &WindVolume::strength);
    f.Field("amplitude", &WindVolume::amplitude);
    f.Field("period", &WindVolume::period);
    f.Field("spinPeriod", &WindVolume::spinPeriod);
    f.Field("peakDistance", &WindVolume::peakDistance);
  }

 protected:
  void Update() override;
};

}  // namespace Corvel
