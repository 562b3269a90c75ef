// Skeleton definition files: one to three spine bones, no empty bone among all bones, and the
// spine ends are those of the list.
#include "chara/dynamics/SkeletonDefinition.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto definition = Corvel::SkeletonDefinition::LoadFromConfiguration(fuzz::AsText(data, size));
  if (!definition) {
    FUZZ_REQUIRE(size == 0);
    return 0;
  }
  FUZZ_REQUIRE(definition->SpineBoneCount() >= 1 && definition->SpineBoneCount() <= 3);
  FUZZ_REQUIRE(definition->BottomSpine() == definition->SpineBones().front());
  FUZZ_REQUIRE(definition->TopSpine() == definition->SpineBones().back());
  std::size_t bytes = 0;
  for (const std::string& bone : definition->AllBones()) {
    FUZZ_REQUIRE(!bone.empty());
    bytes += bone.size();
  }
  FUZZ_REQUIRE(bytes <= size);
  return 0;
}
