#pragma once
// A resources folder of the process's own for the template, scene and data-asset targets:
// a few text assets, and the input itself under "Fuzz/" so that references can lead back to it.
#include "engine/FrameDriver.h"
#include "engine/Resources.h"
#include "engine/detail/Lifecycle.h"
#include "fuzz/FuzzSupport.h"

namespace fuzz {

inline const std::filesystem::path& AssetRoot() {
  static const std::filesystem::path root = [] {
    const auto made = Scratch() / "resources";
    WriteFile(made / "Text" / "a.txt", "ay");
    WriteFile(made / "Text" / "b.bytes", "bee");
    WriteFile(made / "Prefabs" / "Plain.prefab", R"({"name": "Plain", "children": [{"name": "Body"}]})");
    WriteFile(made / "Data" / "Sprite.asset", R"({"type": "engine.Sprite", "fields": {"width": 8, "height": 4}})");
    return made;
  }();
  return root;
}

// A world for one input reading its resources from AssetRoot().
class AssetWorld : public WorldScope {
 public:
  AssetWorld() { engine::Resources::SetRoot(AssetRoot().string()); }
};

inline std::size_t TemplateCount() { return engine::detail::Lifecycle::Get().TemplateRoots().size(); }

inline void StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) engine::FrameDriver::Step(1.0F / 60.0F);
}

}  // namespace fuzz
