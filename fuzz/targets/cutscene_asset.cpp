// Cut-scene assets from the enemy bundles: what a read asset writes reads back to the same
// asset (unless a number was too large for a float and wrote as null), and sampling it forward,
// backward and after a reset never fails.
#include "engine/Resources.h"
#include "fuzz/FuzzSupport.h"
#include "sequencer/CutScene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WorldScope world;
  auto scene = sequencer::ReadCutScene(fuzz::AsText(data, size), "fuzz");
  if (!scene) return 0;
  const nlohmann::json written = sequencer::WriteCutScene(*scene);
  auto again = sequencer::ReadCutScene(written.dump(), "again");
  if (again) FUZZ_REQUIRE(sequencer::WriteCutScene(*again) == written);
  else FUZZ_REQUIRE(written.dump().find("null") != std::string::npos);
  sequencer::CutSceneEvents events;
  for (float t : {0.0F, 0.5F, 1.0F, 4.0F, 0.25F, 100.0F}) {
    events.clear();
    scene->GetEvents(t, events);
  }
  scene->Reset();
  events.clear();
  scene->GetEvents(0.5F, events);
  (void)sequencer::FieldOfViewFactor(scene->fieldOfView16);
  return 0;
}
