#pragma once
#include <cstdint>
#include <set>

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace foundation {

// Re-binds the materials of the renderers below it to the application's shaders of the same
// names, and keeps its particle systems and animators at the battle speed.
class MaterialShaderAutoReference : public engine::Behaviour {
 public:
  // Handles the renderers not handled before, when their number changed since the last time.
  void Refresh();

  bool refreshOnStart = true;
  bool refreshOnUpdate = false;
  int rendererCount = 0;
  std::set<int32_t> appliedRenderers;

  static void DescribeFields(auto& f) {
    f.Field("refreshOnStart", &MaterialShaderAutoReference::refreshOnStart);
    f.Field("refreshOnUpdate", &MaterialShaderAutoReference::refreshOnUpdate);
  }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ApplyBattleSpeed();

  uint64_t seenHierarchy_ = 0;  // the hierarchy's version at the last count
  bool subscribed_ = false;
  engine::Ref<MaterialShaderAutoReference> self_;  // this, as it was when the speed handler was added
  engine::Event<float>::Token speedToken_ = 0;
};

}  // namespace foundation
