#pragma once
// The renderers a model shows at rest, with the shaders of their materials: the model can be
// shown, hidden, put back to rest, or drawn with one shader throughout (eyes keep their own).
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"

namespace Corvel {

class ActiveRenderers : public engine::Behaviour {
 public:
  struct RendererInfo {
    engine::Ref<engine::Renderer> renderer;
    std::vector<engine::Ref<engine::Shader>> originalShaders;
  };

  // Authored, or recorded when the component wakes.
  std::vector<RendererInfo> activeRenderers;

  // The enabled renderers on active objects at and below this one.
  void ReacquireRenderers();
  // Hides every renderer on active objects below, then shows the recorded ones.
  void ResetToInitialState();
  void SetVisible(bool show);
  // Null clears the override.
  void SetOverrideShader(engine::Shader* shader);
  void ClearOverrideShader();
  // Exact, case-sensitive object name; null when none is recorded.
  engine::Renderer* FindRendererByName(std::string_view name) const;

 protected:
  // Recorded on waking, so that players starting beside it find the record.
  void Awake() override;
};

}  // namespace Corvel
