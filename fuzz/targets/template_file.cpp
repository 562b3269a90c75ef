// Template files (".prefab" JSON, as downloaded with the asset bundles), loaded through the
// resources, copied into the scene and run for two frames.
#include "engine/Templates.h"
#include "fuzz/Assets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::AssetWorld world;
  fuzz::WriteFile(fuzz::AssetRoot() / "Fuzz" / "Self.prefab", fuzz::AsText(data, size));
  engine::SceneObject* loaded = engine::Resources::Load<engine::SceneObject>("Fuzz/Self").Get();
  if (!loaded) {
    // A template that fails leaves none of its parts behind.
    FUZZ_REQUIRE(fuzz::TemplateCount() <= 1);  // "Prefabs/Plain" when a reference loaded it
    return 0;
  }
  FUZZ_REQUIRE(loaded->IsTemplate());
  engine::SceneObject* copy = engine::Instantiate(loaded);
  if (copy) {
    fuzz::StepFrames(2);
    engine::Destroy(copy);
    fuzz::StepFrames(1);
  }
  return 0;
}
