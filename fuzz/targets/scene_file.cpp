// Scene files (a JSON array of root objects), instantiated into the active scene and run for
// two frames.
#include "engine/Templates.h"
#include "fuzz/Assets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::AssetWorld world;
  fuzz::WriteFile(fuzz::AssetRoot() / "Fuzz" / "Self.prefab", fuzz::AsText(data, size));
  const std::string text(fuzz::AsText(data, size));
  const std::size_t before = fuzz::TemplateCount();
  const bool made = engine::Templates::InstantiateSceneFile(text, "Fuzz/Scene");
  // The roots are copied out of their templates, and the templates go, whether or not it worked.
  FUZZ_REQUIRE(fuzz::TemplateCount() <= before + 2);  // templates that references loaded stay cached
  if (made) fuzz::StepFrames(2);
  return 0;
}
