#pragma once
// The cut-scene data asset. The battle's resource cache loads it from the enemy cut-scene
// bundles and hands it to the director unchanged; the director reads its timelines.
#include <string>

#include "engine/Object.h"

namespace sequencer {

class CutScene : public engine::Object {
 public:
  static constexpr const char* kTypeName = "CutScene";

  float length = 0;  // seconds

  static void DescribeFields(auto& f) { f.Field("length", &CutScene::length); }
};

}  // namespace sequencer
