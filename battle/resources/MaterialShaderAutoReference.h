#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace engine {
class Renderer;
}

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
  // Instance ids, each once. An effect holder has a renderer or two: the first few are kept in
  // place, so starting one allocates nothing.
  class RendererIds {
   public:
    bool contains(int32_t id) const;
    // False when the id was kept already.
    bool insert(int32_t id);
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

   private:
    static constexpr size_t kInPlace = 4;
    std::array<int32_t, kInPlace> first_{};
    std::vector<int32_t> more_;  // past the first few, in order
    size_t count_ = 0;
  };
  RendererIds appliedRenderers;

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
  // Counts the renderers below again for the subtree at `version`, and binds the ones not bound
  // before when the count changed; out of line, so the frames that find nothing changed stay a
  // few instructions.
  [[gnu::noinline]] void Recount(uint64_t version);
  // Binds the materials of a renderer not bound before to the application's shaders.
  void Bind(engine::Renderer& renderer);

  uint64_t seenHierarchy_ = 0;  // the subtree's version at the last count
  bool subscribed_ = false;
  engine::Ref<MaterialShaderAutoReference> self_;  // this, as it was when the speed handler was added
  engine::Event<float>::Token speedToken_ = 0;
};

}  // namespace foundation
