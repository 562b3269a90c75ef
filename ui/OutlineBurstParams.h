#pragma once
#include "engine/Object.h"
#include "ui/OutlineBurstEffectParams.h"

namespace BaseSystem::UI {

// The shared asset of named outline looks, loaded once from the built-in resources.
class OutlineBurstParams : public engine::Object {
 public:
  static constexpr const char* PATH = "OutlineBurstParams";

  // Null (logged once per world) when the asset cannot be loaded.
  static OutlineBurstParams* data();

  OutlineBurstEffectParams dataSet;

  static void DescribeFields(auto& f) { f.Field("dataSet", &OutlineBurstParams::dataSet); }
};

}  // namespace BaseSystem::UI
