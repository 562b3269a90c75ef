#pragma once
// A uniform push along the volume's forward axis, the same for every bone wherever it is.
#include "chara/dynamics/ForceProvider.h"

namespace Corvel {

class ForceVolume : public ForceProvider {
 public:
  static constexpr const char* kTypeName = "Corvel.ForceVolume";

  float strength = 0.01F;

  engine::Vector3 GetForceOnBone(const SpringBone& springBone) const override;

  static void DescribeFields(auto& f) { f.Field("strength", &ForceVolume::strength); }
};

}  // namespace Corvel
