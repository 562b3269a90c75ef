#pragma once
#include "engine/Behaviour.h"
#include "engine/RefList.h"
#include "engine/rendering/Renderer.h"

namespace Corvel {

// The renderers a model shows; a model that records none shows every renderer below it.
class ActiveRenderers : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.ActiveRenderers";

  engine::RefList<engine::Renderer> renderers;

  void SetVisible(bool visible);
  bool isVisible() const { return visible_; }

  static void DescribeFields(auto& f) { f.Field("renderers", &ActiveRenderers::renderers); }

 private:
  bool visible_ = true;
};

}  // namespace Corvel
