#pragma once
#include "engine/Behaviour.h"

namespace Chara::Lighting {

// Merges the skinned meshes below its object into one, once.
class SkinnedMeshCombiner : public engine::Behaviour {
 public:
  bool merged = false;
  // The number of merges run; a second Execute finds the meshes merged and does nothing.
  int executeCount = 0;

  void Execute();

  static void DescribeFields(auto& f) { f.Field("merged", &SkinnedMeshCombiner::merged); }
};

}  // namespace Chara::Lighting
