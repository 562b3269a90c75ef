// The kit's legacy morph texts, alone or in a container: a read one has no more meshes or
// pairs than the text has words, and every weight curve keeps its two pairs.
#include "chara/animation/MorphAnimationLoader.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  Corvel::AnimDataError error;
  auto morph = Corvel::MorphAnimationLoader::LoadFromLegacyAnimData("fuzz", text, &error);
  if (!error.message.empty()) FUZZ_REQUIRE(!morph);
  if (!morph) return 0;
  FUZZ_REQUIRE(morph->Name() == "fuzz");
  FUZZ_REQUIRE(morph->frameRate >= 0.001F);
  std::size_t pairs = 0;
  for (const auto& object : morph->morphObjectAnimations)
    for (const auto& target : object.morphTargetAnimations) {
      FUZZ_REQUIRE(target.frameValues.size() >= 2);
      pairs += target.frameValues.size();
      (void)target.GetValueAt(1.0F);
    }
  FUZZ_REQUIRE(morph->morphObjectAnimations.size() <= size && pairs <= size);
  return 0;
}
